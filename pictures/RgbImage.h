#pragma once

#include <cstddef>
#include <vector>

#include "pictures/PixelSurface.h"

namespace pictures {

// A decoded picture: rows from the top, three bytes (red, green, blue) per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    int bytesPerLine() const { return width * 3; }

    // The colour of pixel (x, y) inside the picture as red + green * 256 + blue * 65536.
    Color pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              3;
        return rgb[i] + (Color{rgb[i + 1]} << 8) + (Color{rgb[i + 2]} << 16);
    }
};

}  // namespace pictures
