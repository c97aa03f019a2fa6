/*
 * Keeps the pixels row after row in one vector, so pixel (x, y) is element y * width + x: on a
 * surface 105 wide, (2, 1) is element 107. Reading and writing test contains() before they index.
 */
#include "pictures/MemorySurface.h"

#include <algorithm>
#include <cstddef>

namespace pictures {

// A negative size counts as 0. pixels_ is sized from the clamped members, which are declared
// before it and so are initialised first.
MemorySurface::MemorySurface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kWhite) {}

Color MemorySurface::pixel(int x, int y) const {
    if (!contains(x, y)) {
        return 0;
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void MemorySurface::setPixel(int x, int y, Color color) {
    if (contains(x, y)) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = color;
    }
}

}  // namespace pictures
