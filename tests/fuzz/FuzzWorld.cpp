/*
 * Prepares a process for loading levels without a display and checks the game a load leaves
 * behind. setUpFuzzWorld starts Allegro, moves into a fresh scratch folder and fills it with small
 * pictures and a map. It has to come before other files are written by relative name, since it
 * changes the working folder. A failed setup step or check prints a line and aborts, while the
 * installed fatal handler throws FuzzFatalEnd for the caller to catch.
 */
#include "FuzzWorld.h"

#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Game.h"
#include "support/Fatal.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

std::string scratchFolder;

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void removeScratchFolder()
{
    if (!scratchFolder.empty()) {
        // FTW_DEPTH hands over a folder's contents before the folder, which remove can delete only
        // when empty; FTW_PHYS keeps the walk from following symbolic links.
        nftw(scratchFolder.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    }
}

// Takes over the picture and destroys it once written, so callers must not use it afterwards.
void savePicture(const char* path, BITMAP* picture)
{
    PALETTE palette;
    get_palette(palette);
    if (save_pcx(path, picture, palette) != 0) {
        fprintf(stderr, "could not write %s\n", path);
        abort();
    }
    destroy_bitmap(picture);
}

BITMAP* flatPicture(int width, int height, int colour)
{
    BITMAP* picture = create_bitmap(width, height);
    clear_to_color(picture, colour);
    return picture;
}

void throwFatalEnd(const char* message)
{
    throw FuzzFatalEnd{message};
}

void fail(const char* what)
{
    fprintf(stderr, "loaded game is broken: %s\n", what);
    abort();
}

} // namespace

void writeFuzzFile(const char* name, const void* data, size_t size)
{
    FILE* file = fopen(name, "wb");
    // A size of 0 passes and leaves an empty file.
    if (file == nullptr || fwrite(data, 1, size, file) != size) {
        fprintf(stderr, "could not write %s\n", name);
        abort();
    }
    fclose(file);
}

void setUpFuzzWorld()
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "could not start Allegro without a display\n");
        abort();
    }
    // Has to precede makecol and create_bitmap, which both go by the current colour depth.
    set_color_depth(24);

    char cTemplate[] = "/tmp/holly-fuzz-XXXXXX";
    if (mkdtemp(cTemplate) == nullptr || chdir(cTemplate) != 0) {
        fprintf(stderr, "could not make a scratch folder\n");
        abort();
    }
    // The path is absolute, so removal still finds the folder after the chdir. An abort skips
    // atexit functions and leaves the folder in place.
    scratchFolder = cTemplate;
    atexit(removeScratchFolder);

    mkdir("Data", 0755);
    mkdir("Data/GFX", 0755);
    // Flat pictures of the least sizes the loader accepts keep each load
    // quick.
    savePicture("Data/GFX/elf.pcx", flatPicture(384, 640, makecol(10, 200, 30)));
    savePicture("Data/GFX/wood.pcx", flatPicture(640, 85, makecol(120, 80, 40)));
    BITMAP* sheet = create_bitmap(320, 192);
    for (int i = 0; i < TILE_COUNT; i++) {
        // Ten tiles to a row: tile 23 goes in column 3, row 2. rectfill includes both corners,
        // hence the - 1.
        int x = (i % 10) * TILE_SIZE;
        int y = (i / 10) * TILE_SIZE;
        rectfill(sheet, x, y, x + TILE_SIZE - 1, y + TILE_SIZE - 1, makecol(4 * i, 100, 200));
    }
    savePicture("Data/GFX/tilemap.pcx", sheet);

    const char map[] = "1 2 3 4 0\n0 4 4 3 2\n1 1 1 1 1\n";
    // Leaves out the string's closing zero byte.
    writeFuzzFile(FUZZ_MAP_NAME, map, sizeof map - 1);

    setFatalHandler(throwFatalEnd);
}

void checkLoadedGame(const Game& game)
{
    if (game.mapWidth < 0 || game.mapWidth > MAP_COLUMNS) {
        fail("map width outside the map");
    }
    if (game.mapHeight < 0 || game.mapHeight > MAP_ROWS) {
        fail("map height outside the map");
    }
    if (game.minimap == nullptr || game.minimap->w < 1 || game.minimap->w > MINIMAP_WIDTH
        || game.minimap->h < 1 || game.minimap->h > MINIMAP_HEIGHT) {
        fail("no minimap that fits the panel's slot");
    }
    if (game.levelFile != nullptr) {
        fail("level file left open");
    }
    for (ListNode* node = game.blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (block == nullptr || block->image == nullptr) {
            fail("block without a picture");
        }
    }
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        // The messages must be exactly one entry followed by a null; the order of the tests keeps
        // each pointer from being read before it is checked.
        if (npc == nullptr || npc->sprite == nullptr || npc->messages == nullptr
            || npc->messages[0] == nullptr || npc->messages[1] != nullptr) {
            fail("character without sprite or message");
        }
    }
}
