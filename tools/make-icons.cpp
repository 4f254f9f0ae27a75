// Draws the game's launcher icons from its own character sheet: the player
// elf standing and facing the viewer, on a transparent background, scaled
// up by whole pixels to each size of the desktop's icon theme that holds it,
// and shrunk by averaging to the sizes too small for it (16, 24, 32). Writes
// OUTPUT/<N>x<N>/apps/holly-hollow.png for every size, and
// OUTPUT/scalable/apps/holly-hollow.svg: the frame's pixels as squares, one
// rectangle a run of a colour along a row, for any size.
//
//   make-icons Data/GFX/elf.pcx packaging/icons/hicolor [src/app/WindowIcon.xpm [src/app/WindowIcons.h]]
//
// With a third argument it also writes the 48-pixel icon as an XPM image in
// C, the form the library takes a window's icon in (allegro_icon); with a
// fourth, the icons of 16, 32 and 48 pixels as the desktop's _NET_WM_ICON
// property holds them, as an array in C.
//
// Allegro 4 cannot write PNG: the files are written through libpng,
// compressed, and come out byte for byte the same on every run.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "png/PngWrite.h"

namespace {

const int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};
const int WINDOW_ICON_SIZE = 48;
const int DESKTOP_ICON_SIZES[] = {16, 32, 48};

// The player's first frame: facing down, standing.
const int FRAME_X = 0;
const int FRAME_Y = 0;
const int FRAME_W = 32;
const int FRAME_H = 64;

struct Pixel {
    uint8_t r, g, b, a;
};

// The icon's pixels row by row as red, green, blue, alpha.
std::vector<uint8_t> rgbaRows(const std::vector<Pixel>& pixels, int size)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            const Pixel& p = pixels[y * size + x];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return raw;
}

bool isMask(BITMAP* sheet, int x, int y)
{
    int c = getpixel(sheet, x, y);
    return getr24(c) == 255 && getg24(c) == 0 && getb24(c) == 255;
}

// Where the frame's drawn pixels lie (magenta cut away).
struct Bounds {
    int left, top, width, height;
    int longest() const { return width > height ? width : height; }
};

Bounds drawnBounds(BITMAP* sheet)
{
    int left = FRAME_W, right = -1, top = FRAME_H, bottom = -1;
    for (int y = 0; y < FRAME_H; y++) {
        for (int x = 0; x < FRAME_W; x++) {
            if (!isMask(sheet, FRAME_X + x, FRAME_Y + y)) {
                left = x < left ? x : left;
                right = x > right ? x : right;
                top = y < top ? y : top;
                bottom = y > bottom ? y : bottom;
            }
        }
    }
    return Bounds{left, top, right - left + 1, bottom - top + 1};
}

// The frame's pixel at (x, y) of the drawn area; alpha 0 where it is masked.
Pixel framePixel(BITMAP* sheet, const Bounds& b, int x, int y)
{
    int sx = FRAME_X + b.left + x;
    int sy = FRAME_Y + b.top + y;
    if (isMask(sheet, sx, sy)) {
        return Pixel{0, 0, 0, 0};
    }
    int c = getpixel(sheet, sx, sy);
    return Pixel{static_cast<uint8_t>(getr24(c)), static_cast<uint8_t>(getg24(c)), static_cast<uint8_t>(getb24(c)),
                 255};
}

// The drawn pixels scaled by the largest whole factor that fits and
// centred on a transparent square.
std::vector<Pixel> enlargedIcon(BITMAP* sheet, const Bounds& b, int size)
{
    int factor = size / b.longest();
    int offsetX = (size - b.width * factor) / 2;
    int offsetY = (size - b.height * factor) / 2;
    std::vector<Pixel> pixels(static_cast<size_t>(size) * size, Pixel{0, 0, 0, 0});
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            if (x < offsetX || y < offsetY) {
                continue;
            }
            int frameX = (x - offsetX) / factor;
            int frameY = (y - offsetY) / factor;
            if (frameX < b.width && frameY < b.height) {
                pixels[y * size + x] = framePixel(sheet, b, frameX, frameY);
            }
        }
    }
    return pixels;
}

// The overlap of [a, a + n) and [c, c + m).
int overlap(int a, int n, int c, int m)
{
    int from = a > c ? a : c;
    int to = a + n < c + m ? a + n : c + m;
    return to > from ? to - from : 0;
}

// The drawn pixels shrunk to fit a square smaller than their longest side,
// centred: each icon pixel is the average of the frame area it covers
// (colours weighted by their coverage, alpha the covered share). Counted in
// whole units, a frame pixel size x size of them and an icon pixel
// longest x longest, so the sums are exact and every run gives the same
// bytes.
std::vector<Pixel> shrunkIcon(BITMAP* sheet, const Bounds& b, int size)
{
    const int longest = b.longest();
    const int offsetX = (size * longest - b.width * size) / 2;
    const int offsetY = (size * longest - b.height * size) / 2;
    const uint64_t cell = static_cast<uint64_t>(longest) * longest;
    std::vector<Pixel> pixels(static_cast<size_t>(size) * size, Pixel{0, 0, 0, 0});
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            uint64_t covered = 0, red = 0, green = 0, blue = 0;
            for (int fy = 0; fy < b.height; fy++) {
                int rows = overlap(y * longest, longest, offsetY + fy * size, size);
                for (int fx = 0; rows > 0 && fx < b.width; fx++) {
                    int area = rows * overlap(x * longest, longest, offsetX + fx * size, size);
                    Pixel p = framePixel(sheet, b, fx, fy);
                    if (area == 0 || p.a == 0) {
                        continue;
                    }
                    covered += area;
                    red += static_cast<uint64_t>(area) * p.r;
                    green += static_cast<uint64_t>(area) * p.g;
                    blue += static_cast<uint64_t>(area) * p.b;
                }
            }
            if (covered == 0) {
                continue;
            }
            auto average = [covered](uint64_t sum) { return static_cast<uint8_t>((sum + covered / 2) / covered); };
            pixels[y * size + x] = Pixel{average(red), average(green), average(blue),
                                         static_cast<uint8_t>((covered * 255 + cell / 2) / cell)};
        }
    }
    return pixels;
}

std::vector<Pixel> drawIcon(BITMAP* sheet, int size)
{
    Bounds b = drawnBounds(sheet);
    return size >= b.longest() ? enlargedIcon(sheet, b, size) : shrunkIcon(sheet, b, size);
}

// The frame as an SVG picture: one square a pixel, a run of one colour along
// a row drawn as one rectangle, on a transparent square whose side is the
// frame's longest side, the elf centred (half-pixel offsets written as .5).
bool writeSvg(const std::string& path, BITMAP* sheet)
{
    Bounds b = drawnBounds(sheet);
    const int side = b.longest();
    const int twiceX = side - b.width;  // twice the left margin
    const int twiceY = side - b.height;
    auto half = [](int twice, int whole) {
        int doubled = twice + 2 * whole;
        return std::to_string(doubled / 2) + (doubled % 2 != 0 ? ".5" : "");
    };
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::fprintf(out, "<!-- The Holly Hollow elf, drawn by tools/make-icons from Data/GFX/elf.pcx. -->\n");
    std::fprintf(out,
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                 "shape-rendering=\"crispEdges\">\n",
                 side * 4, side * 4, side, side);
    for (int y = 0; y < b.height; y++) {
        for (int x = 0; x < b.width;) {
            Pixel p = framePixel(sheet, b, x, y);
            int run = 1;
            while (x + run < b.width) {
                Pixel q = framePixel(sheet, b, x + run, y);
                if (q.a != p.a || q.r != p.r || q.g != p.g || q.b != p.b) {
                    break;
                }
                run++;
            }
            if (p.a != 0) {
                std::fprintf(out, "<rect x=\"%s\" y=\"%s\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n",
                             half(twiceX, x).c_str(), half(twiceY, y).c_str(), run, p.r, p.g, p.b);
            }
            x += run;
        }
    }
    std::fprintf(out, "</svg>\n");
    return std::fclose(out) == 0;
}

// A character code for colour number i of the XPM: two printable
// characters, never a quote or a backslash.
std::string xpmCode(size_t i)
{
    static const char ALPHABET[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.+@#$%&*=-;:>,<";
    const size_t n = sizeof ALPHABET - 1;
    return std::string(1, ALPHABET[i / n % n]) + ALPHABET[i % n];
}

// The icon as an XPM image in C: a static array named hollyWindowIcon,
// colours in the order they first appear, transparent pixels "None".
bool writeXpm(const std::string& path, const std::vector<Pixel>& pixels, int size)
{
    std::vector<uint32_t> colours;
    std::vector<size_t> index(pixels.size());
    for (size_t i = 0; i < pixels.size(); i++) {
        const Pixel& p = pixels[i];
        uint32_t key = p.a == 0 ? 0xFFFFFFFFu : (uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        size_t found = 0;
        while (found < colours.size() && colours[found] != key) {
            found++;
        }
        if (found == colours.size()) {
            colours.push_back(key);
        }
        index[i] = found;
    }
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    std::fprintf(out, "/* XPM */\n/* The game's window icon, drawn by tools/make-icons from Data/GFX/elf.pcx. */\n");
    std::fprintf(out, "static const char* hollyWindowIcon[] = {\n");
    std::fprintf(out, "\"%d %d %zu 2\",\n", size, size, colours.size());
    for (size_t c = 0; c < colours.size(); c++) {
        if (colours[c] == 0xFFFFFFFFu) {
            std::fprintf(out, "\"%s c None\",\n", xpmCode(c).c_str());
        } else {
            std::fprintf(out, "\"%s c #%06X\",\n", xpmCode(c).c_str(), static_cast<unsigned>(colours[c]));
        }
    }
    for (int y = 0; y < size; y++) {
        std::string row;
        for (int x = 0; x < size; x++) {
            row += xpmCode(index[static_cast<size_t>(y) * size + x]);
        }
        std::fprintf(out, "\"%s\"%s\n", row.c_str(), y + 1 < size ? "," : "");
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0;
}

void makeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    mkdir(path.c_str(), 0755);
}

// The icons of DESKTOP_ICON_SIZES as the _NET_WM_ICON property holds them:
// for each, its width and height, then its pixels row by row as 0xAARRGGBB.
bool writeDesktopIcons(const std::string& path, BITMAP* sheet)
{
    FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    std::fprintf(out, "// The window's icons for the desktop (_NET_WM_ICON), drawn by tools/make-icons\n"
                      "// from Data/GFX/elf.pcx: for each size its width and height, then its pixels\n"
                      "// row by row as 0xAARRGGBB.\n"
                      "#pragma once\n\n#include <cstdint>\n\n"
                      "static const uint32_t hollyWindowIcons[] = {\n");
    for (int size : DESKTOP_ICON_SIZES) {
        std::fprintf(out, "    %d, %d,\n", size, size);
        std::vector<Pixel> pixels = drawIcon(sheet, size);
        for (int y = 0; y < size; y++) {
            std::fprintf(out, "   ");
            for (int x = 0; x < size; x++) {
                const Pixel& p = pixels[static_cast<size_t>(y) * size + x];
                uint32_t argb = uint32_t(p.a) << 24 | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
                std::fprintf(out, " 0x%08X,", static_cast<unsigned>(argb));
            }
            std::fprintf(out, "\n");
        }
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s ELF_PCX OUTPUT_FOLDER [WINDOW_ICON_XPM [WINDOW_ICONS_H]]\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "could not start Allegro\n");
        return 1;
    }
    set_color_depth(24);
    BITMAP* sheet = load_bitmap(argv[1], nullptr);
    if (sheet == nullptr || sheet->w < FRAME_X + FRAME_W || sheet->h < FRAME_Y + FRAME_H) {
        std::fprintf(stderr, "could not read the character sheet %s\n", argv[1]);
        return 1;
    }
    for (int size : ICON_SIZES) {
        std::string folder = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        makeFolders(folder);
        std::string path = folder + "/holly-hollow.png";
        if (!png::writePng(path, size, size, 4, rgbaRows(drawIcon(sheet, size), size))) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }
    std::string scalable = std::string(argv[2]) + "/scalable/apps";
    makeFolders(scalable);
    if (!writeSvg(scalable + "/holly-hollow.svg", sheet)) {
        std::fprintf(stderr, "could not write %s/holly-hollow.svg\n", scalable.c_str());
        return 1;
    }
    if (argc >= 4 && !writeXpm(argv[3], drawIcon(sheet, WINDOW_ICON_SIZE), WINDOW_ICON_SIZE)) {
        std::fprintf(stderr, "could not write %s\n", argv[3]);
        return 1;
    }
    if (argc == 5 && !writeDesktopIcons(argv[4], sheet)) {
        std::fprintf(stderr, "could not write %s\n", argv[4]);
        return 1;
    }
    destroy_bitmap(sheet);
    return 0;
}
