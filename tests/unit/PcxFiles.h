// Hand-made PCX files for the picture checks: a header with chosen fields and
// as many bytes of pixel data behind it as a case needs.
#pragma once

#include <cstdio>
#include <string>

namespace pcxfiles {

struct PcxFields {
    int manufacturer = 10;
    int encoding = 1;
    int bitsPerPlane = 8;
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    int planes = 3;
    int bytesPerLine = 0;  // 0: the width
};

// Fields of a true-colour picture of the given size.
inline PcxFields sized(int width, int height)
{
    PcxFields fields;
    fields.xMax = width - 1;
    fields.yMax = height - 1;
    return fields;
}

inline void putWord(std::string& bytes, int at, int value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The 128 header bytes, followed by bodyBytes bytes of runs of one colour.
inline std::string pcxBytes(const PcxFields& fields, size_t bodyBytes)
{
    std::string bytes(128, '\0');
    bytes[0] = static_cast<char>(fields.manufacturer);
    bytes[1] = 5;
    bytes[2] = static_cast<char>(fields.encoding);
    bytes[3] = static_cast<char>(fields.bitsPerPlane);
    putWord(bytes, 4, fields.xMin);
    putWord(bytes, 6, fields.yMin);
    putWord(bytes, 8, fields.xMax);
    putWord(bytes, 10, fields.yMax);
    bytes[65] = static_cast<char>(fields.planes);
    putWord(bytes, 66, fields.bytesPerLine != 0 ? fields.bytesPerLine : fields.xMax - fields.xMin + 1);
    for (size_t i = 0; i < bodyBytes; i++) {
        bytes += static_cast<char>(i % 2 == 0 ? 0xFF : 0x40);  // runs of 63 bytes of 0x40
    }
    return bytes;
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

} // namespace pcxfiles
