// Draws the game's pictures (tile sheet, character sheet, panel, title) and
// saves them as 24-bit PCX files into the folder given on the command line.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/Characters.h"
#include "art/Panel.h"
#include "art/TileSheet.h"
#include "art/Title.h"
#include "png/PngWrite.h"

namespace {

bool savePicture(const std::string& folder, const char* name, BITMAP* picture)
{
    std::string path = folder + "/" + name;
    if (save_pcx(path.c_str(), picture, nullptr) != 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool makePicture(const std::string& folder, const char* name, int width, int height, void (*draw)(BITMAP*),
                 const char* pngName = nullptr)
{
    BITMAP* picture = create_bitmap(width, height);
    draw(picture);
    bool saved = savePicture(folder, name, picture);
    // A PNG copy for the Tiled level editor, which cannot read PCX.
    if (saved && pngName != nullptr && !png::savePng(folder + "/" + pngName, picture)) {
        std::fprintf(stderr, "could not write %s/%s\n", folder.c_str(), pngName);
        saved = false;
    }
    destroy_bitmap(picture);
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "could not start Allegro\n");
        return 1;
    }
    set_color_depth(24);
    // Pack colours the way the X11 24-bit screen does, so makecol gives the
    // colour meant and magenta is exactly 255, 0, 255 in the files.
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    std::string folder = argv[1];
    bool ok = makePicture(folder, "tilemap.pcx", 320, 192, art::drawTileSheet, "tilemap.png") &&
              makePicture(folder, "elf.pcx", 384, 640, art::drawCharacterSheet) &&
              makePicture(folder, "wood.pcx", 640, 85, art::drawPanel) &&
              makePicture(folder, "title.pcx", 640, 480, art::drawTitle);
    return ok ? 0 : 1;
}
