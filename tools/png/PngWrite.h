// Writes a 24-bit bitmap as a PNG file, for programs that read PNG but not
// PCX (the Tiled editor takes the tile sheet this way). The image data is
// stored without compression: a zlib stream of stored deflate blocks.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace png {

inline uint32_t crc32(const std::vector<uint8_t>& bytes, size_t start)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = start; i < bytes.size(); i++) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; bit++) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

inline uint32_t adler32(const std::vector<uint8_t>& bytes)
{
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

inline void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// A chunk: length, type, data, and the CRC of type and data.
inline void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed, 0));
}

// The rows of the picture, each behind filter byte 0, as red, green, blue.
inline std::vector<uint8_t> rawRows(BITMAP* picture)
{
    std::vector<uint8_t> raw;
    for (int y = 0; y < picture->h; y++) {
        raw.push_back(0);
        for (int x = 0; x < picture->w; x++) {
            int colour = getpixel(picture, x, y);
            raw.push_back(static_cast<uint8_t>(getr24(colour)));
            raw.push_back(static_cast<uint8_t>(getg24(colour)));
            raw.push_back(static_cast<uint8_t>(getb24(colour)));
        }
    }
    return raw;
}

// A zlib stream holding the bytes in stored blocks of at most 65535 bytes.
inline std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t at = 0;
    do {
        size_t length = raw.size() - at < 65535 ? raw.size() - at : 65535;
        bool last = at + length == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(length & 0xFF));
        z.push_back(static_cast<uint8_t>(length >> 8));
        z.push_back(static_cast<uint8_t>(~length & 0xFF));
        z.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    putBigEndian(z, adler32(raw));
    return z;
}

// Writes rows already laid out for a PNG (each behind its filter byte 0) as
// a PNG file of 8 bits a channel: colour type 2 is RGB, 6 is RGBA. False
// when the file cannot be written.
inline bool writePng(const std::string& path, int width, int height, uint8_t colourType,
                     const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, colourType, 0, 0, 0});  // deflate, no filter, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", storedZlib(raw));
    putChunk(out, "IEND", {});
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}

// Writes the 24-bit picture as an 8-bit-per-channel RGB PNG; false when the
// file cannot be written.
inline bool savePng(const std::string& path, BITMAP* picture)
{
    return writePng(path, picture->w, picture->h, 2, rawRows(picture));
}

}  // namespace png
