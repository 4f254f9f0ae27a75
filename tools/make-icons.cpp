// Draws the game's launcher icons from its own character sheet: the player
// elf standing and facing the viewer, on a transparent background, scaled
// up by whole pixels to each size of the desktop's icon theme. Writes
// OUTPUT/<N>x<N>/apps/holly-hollow.png for every size.
//
//   make-icons Data/GFX/elf.pcx packaging/icons/hicolor
//
// Allegro 4 cannot write PNG, so the files are written here: RGBA rows in
// stored (uncompressed) deflate blocks, which every PNG reader accepts and
// which come out byte for byte the same on every run.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

const int ICON_SIZES[] = {48, 64, 128, 256};

// The player's first frame: facing down, standing.
const int FRAME_X = 0;
const int FRAME_Y = 0;
const int FRAME_W = 32;
const int FRAME_H = 64;

struct Pixel {
    uint8_t r, g, b, a;
};

typedef std::vector<uint8_t> Bytes;

uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < length; i++) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; bit++) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

uint32_t adler32(const Bytes& data)
{
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBig32(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void putChunk(Bytes& out, const char* type, const Bytes& data)
{
    putBig32(out, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBig32(out, crc32(typed.data(), typed.size()));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
Bytes storedZlib(const Bytes& raw)
{
    Bytes out = {0x78, 0x01};
    size_t at = 0;
    do {
        size_t length = raw.size() - at < 65535 ? raw.size() - at : 65535;
        bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length & 0xFF));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length & 0xFF));
        out.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    putBig32(out, adler32(raw));
    return out;
}

Bytes encodePng(const std::vector<Pixel>& pixels, int size)
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBig32(header, static_cast<uint32_t>(size));
    putBig32(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    putChunk(out, "IHDR", header);
    Bytes raw;
    for (int y = 0; y < size; y++) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; x++) {
            const Pixel& p = pixels[y * size + x];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    putChunk(out, "IDAT", storedZlib(raw));
    putChunk(out, "IEND", Bytes());
    return out;
}

bool isMask(BITMAP* sheet, int x, int y)
{
    int c = getpixel(sheet, x, y);
    return getr24(c) == 255 && getg24(c) == 0 && getb24(c) == 255;
}

// The frame's drawn pixels, magenta cut away, scaled by the largest whole
// factor that fits and centred on a transparent square.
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
        factor = 1;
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

bool writeFile(const std::string& path, const Bytes& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ELF_PCX OUTPUT_FOLDER\n", argv[0]);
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
        if (!writeFile(path, encodePng(drawIcon(sheet, size), size))) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            return 1;
        }
    }
    destroy_bitmap(sheet);
    return 0;
}
