// Builds a preview of the tile sheet in use: every terrain in shapes that
// show each kind of neighbour, a row of props and a small forest, composed
// the way the game composes its map. Usage: make-tile-preview SHEET OUT.pcx
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "art/Compose.h"
#include "art/Paint.h"

namespace {

void stamp(art::PreviewMap& map, int left, int top, const char* const* rows, int code)
{
    for (int r = 0; rows[r]; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] == '#')
                map.set(left + c, top + r, code);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TILEMAP.pcx OUT.pcx\n", argv[0]);
        return 2;
    }
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(24);
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
    BITMAP* sheet = load_bitmap(argv[1], nullptr);
    if (!sheet) {
        std::fprintf(stderr, "cannot load %s\n", argv[1]);
        return 1;
    }
    static const char* const shapes[] = {
        "#.##..###...#.#..",
        "..##..#.#....#...",
        "......###...#.#..",
        "#####.......####.",
        "#...#.##.#..#..#.",
        "#.#.#.##.##.####.",
        "#...#....##......",
        "#####.#.#.#.###..",
        "........#...#.#..",
        nullptr,
    };
    const int bandHeight = 10;
    art::PreviewMap map(18, bandHeight * 3 + 6);
    for (int t = 0; t < 3; ++t)
        stamp(map, 0, t * bandHeight + 1, shapes, t + 1);
    // props and blocks in a row, a little forest and mixed terrains meeting
    const int props[] = {10, 14, 18, 20, 24, 28, 55, 30, 35, 36, 37, 38, 39, 40, 48, 49, 50, 54};
    for (int i = 0; i < 18; ++i)
        map.set(i, bandHeight * 3 + 1, props[i]);
    const int more[] = {56, 57, 58, 59, 44, 45, 46, 47};
    for (int i = 0; i < 8; ++i)
        map.set(i, bandHeight * 3 + 2, more[i]);
    for (int i = 0; i < 4; ++i)
        map.set(9 + i * 2 + (i % 2), bandHeight * 3 + 5 - (i % 2), 4);
    for (int c = 8; c < 18; ++c)
        map.set(c, bandHeight * 3 + 2, c < 12 ? 3 : (c < 15 ? 2 : 1));

    BITMAP* view = create_bitmap(map.width * 32, map.height * 32);
    BITMAP* overlay = create_bitmap(map.width * 32, map.height * 32);
    clear_to_color(view, makecol(0, 0, 0));
    clear_to_color(overlay, art::maskColour());
    art::composeMap(sheet, map, view, overlay);
    draw_sprite(view, overlay, 0, 0);
    return save_pcx(argv[2], view, nullptr) == 0 ? 0 : 1;
}
