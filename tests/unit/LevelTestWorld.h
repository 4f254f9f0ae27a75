// A scratch folder for the level-loading tests, laid out as the game's data
// tree: Data/GFX with small pictures of our own, and room for level and map
// files. The tests run inside it and get their working folder back after.
#pragma once

#include <allegro.h>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Game.h"

namespace levelworld {

// The colour every pixel of tile i has on the test tile sheet.
inline int tileColour(int i)
{
    return makecol(4 * i, 255 - 4 * i, (7 * i) % 256);
}

// A tile sheet of the given size whose tile i (cut row by row, 10 a row)
// is one flat colour.
inline BITMAP* makeTileSheet(int width, int height)
{
    BITMAP* sheet = create_bitmap(width, height);
    clear_to_color(sheet, makecol(255, 0, 255));
    for (int i = 0; i < TILE_COUNT; i++) {
        int x = (i % 10) * TILE_SIZE;
        int y = (i / 10) * TILE_SIZE;
        rectfill(sheet, x, y, x + TILE_SIZE - 1, y + TILE_SIZE - 1, tileColour(i));
    }
    return sheet;
}

inline void savePicture(const std::string& path, BITMAP* picture)
{
    PALETTE palette;
    get_palette(palette);
    save_pcx(path.c_str(), picture, palette);
    destroy_bitmap(picture);
}

inline BITMAP* flatPicture(int width, int height, int colour)
{
    BITMAP* picture = create_bitmap(width, height);
    clear_to_color(picture, colour);
    return picture;
}

inline int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

class LevelWorld {
public:
    std::string folder;
    std::string previousFolder;

    LevelWorld()
    {
        char cTemplate[] = "/tmp/holly-level-XXXXXX";
        folder = mkdtemp(cTemplate);
        char cCurrent[4096];
        previousFolder = getcwd(cCurrent, sizeof cCurrent);
        mkdir((folder + "/Data").c_str(), 0755);
        mkdir((folder + "/Data/GFX").c_str(), 0755);
        mkdir((folder + "/Data/Levels").c_str(), 0755);
        savePicture(folder + "/Data/GFX/elf.pcx", flatPicture(384, 640, makecol(10, 200, 30)));
        savePicture(folder + "/Data/GFX/wood.pcx", flatPicture(640, 85, makecol(120, 80, 40)));
        savePicture(folder + "/Data/GFX/tilemap.pcx", makeTileSheet(320, 192));
        if (chdir(folder.c_str()) != 0) {
            abort();
        }
    }

    ~LevelWorld()
    {
        if (chdir(previousFolder.c_str()) != 0) {
            abort();
        }
        nftw(folder.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    }

    void write(const std::string& name, const std::string& text) const
    {
        FILE* file = fopen(name.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }

    // A level file named name, with levelPath of game pointing at it.
    void writeLevel(Game& game, const std::string& text, const std::string& name = "level.txt") const
    {
        write(name, text);
        game.levelPath = name;
    }
};

// A header of four entries and the map path, as a valid level file starts.
inline std::string header(const std::string& mapPath = "map.txt")
{
    return "Start 1 2\nHolly 3 4\nSleigh 5 6\nBells 7 8\n" + mapPath + "\n";
}

} // namespace levelworld
