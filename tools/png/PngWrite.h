// Writes PNG files through Debian's libpng, for programs that read PNG but
// not PCX (the Tiled editor takes the tile sheet this way) and for the
// launcher icons. The files hold no time stamp or other varying chunk, so
// the same picture gives the same bytes on every run.
#pragma once

#include <allegro.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace png {

// Writes pixels row by row, top to bottom, 8 bits a channel: 3 channels are
// red, green, blue; 4 add alpha. False when the file cannot be written.
inline bool writePng(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels)
{
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        pixels.size() != static_cast<size_t>(width) * height * channels) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer != nullptr ? png_create_info_struct(writer) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&writer, nullptr);
        std::fclose(file);
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; y++) {
        rows[y] = const_cast<png_bytep>(pixels.data()) + static_cast<size_t>(y) * width * channels;
    }
    // libpng reports a failure by jumping back here.
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(writer, file);
    png_set_compression_level(writer, 9);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(writer, info, rows.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return std::fclose(file) == 0;
}

// The 24-bit picture's pixels as red, green, blue.
inline std::vector<uint8_t> rgbPixels(BITMAP* picture)
{
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(picture->w) * picture->h * 3);
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            int colour = getpixel(picture, x, y);
            pixels.push_back(static_cast<uint8_t>(getr24(colour)));
            pixels.push_back(static_cast<uint8_t>(getg24(colour)));
            pixels.push_back(static_cast<uint8_t>(getb24(colour)));
        }
    }
    return pixels;
}

// Writes the 24-bit picture as an 8-bit-per-channel RGB PNG; false when the
// file cannot be written.
inline bool savePng(const std::string& path, BITMAP* picture)
{
    return writePng(path, picture->w, picture->h, 3, rgbPixels(picture));
}

}  // namespace png
