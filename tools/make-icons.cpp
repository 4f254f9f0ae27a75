// Draws the game's launcher icons from its own character sheet: the player
// elf standing and facing the viewer, on a transparent background, scaled
// up by whole pixels to each size of the desktop's icon theme (or, for a
// size smaller than the elf, shrunk with each pixel the average of what it
// covers). Writes OUTPUT/<N>x<N>/apps/holly-hollow.png for every size.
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

const int ICON_SIZES[] = {48, 64, 128, 256};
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

struct Box {
    int left, top, width, height;
};

// How much of the unit cell at i the span [from, to) covers.
double overlap(int i, double from, double to)
{
    double low = from > i ? from : i;
    double high = to < i + 1 ? to : i + 1;
    return high > low ? high - low : 0.0;
}

// The drawn part of the frame shrunk to fit size, centred: each icon pixel
// the average of the frame pixels it covers (by area), magenta counting as
// transparent, the colours weighted by how opaque they are.
std::vector<Pixel> shrinkIcon(BITMAP* sheet, const Box& box, int size)
{
    int longest = box.width > box.height ? box.width : box.height;
    double ratio = static_cast<double>(size) / longest;
    int outWidth = static_cast<int>(box.width * ratio + 0.5);
    int outHeight = static_cast<int>(box.height * ratio + 0.5);
    int offsetX = (size - outWidth) / 2;
    int offsetY = (size - outHeight) / 2;
    std::vector<Pixel> pixels(static_cast<size_t>(size) * size, Pixel{0, 0, 0, 0});
    for (int y = 0; y < outHeight; y++) {
        double top = y / ratio;
        double bottom = (y + 1) / ratio;
        for (int x = 0; x < outWidth; x++) {
            double left = x / ratio;
            double right = (x + 1) / ratio;
            double area = 0, alpha = 0, red = 0, green = 0, blue = 0;
            for (int fy = static_cast<int>(top); fy < bottom && fy < box.height; fy++) {
                for (int fx = static_cast<int>(left); fx < right && fx < box.width; fx++) {
                    double weight = overlap(fx, left, right) * overlap(fy, top, bottom);
                    area += weight;
                    int sx = FRAME_X + box.left + fx;
                    int sy = FRAME_Y + box.top + fy;
                    if (isMask(sheet, sx, sy)) {
                        continue;
                    }
                    int c = getpixel(sheet, sx, sy);
                    alpha += weight;
                    red += weight * getr24(c);
                    green += weight * getg24(c);
                    blue += weight * getb24(c);
                }
            }
            if (alpha <= 0) {
                continue;
            }
            pixels[static_cast<size_t>(y + offsetY) * size + x + offsetX] =
                Pixel{static_cast<uint8_t>(red / alpha + 0.5), static_cast<uint8_t>(green / alpha + 0.5),
                      static_cast<uint8_t>(blue / alpha + 0.5), static_cast<uint8_t>(255 * alpha / area + 0.5)};
        }
    }
    return pixels;
}

// The frame's drawn pixels, magenta cut away, scaled by the largest whole
// factor that fits and centred on a transparent square; shrunk when even
// the frame itself does not fit.
std::vector<Pixel> drawIcon(BITMAP* sheet, int size)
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
    int width = right - left + 1;
    int height = bottom - top + 1;
    int longest = width > height ? width : height;
    int factor = size / longest;
    if (factor < 1) {
        return shrinkIcon(sheet, Box{left, top, width, height}, size);
    }
    int offsetX = (size - width * factor) / 2;
    int offsetY = (size - height * factor) / 2;
    std::vector<Pixel> pixels(static_cast<size_t>(size) * size, Pixel{0, 0, 0, 0});
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            int frameX = left + (x - offsetX) / factor;
            int frameY = top + (y - offsetY) / factor;
            if (x < offsetX || y < offsetY || frameX > right || frameY > bottom ||
                isMask(sheet, FRAME_X + frameX, FRAME_Y + frameY)) {
                continue;
            }
            int c = getpixel(sheet, FRAME_X + frameX, FRAME_Y + frameY);
            pixels[y * size + x] = Pixel{static_cast<uint8_t>(getr24(c)), static_cast<uint8_t>(getg24(c)),
                                         static_cast<uint8_t>(getb24(c)), 255};
        }
    }
    return pixels;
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

void makeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    mkdir(path.c_str(), 0755);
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
