#pragma once

#include "color/Color.h"

namespace pictures {

using color::Color;
using color::kWhite;

// Single-pixel access to an image's drawing surface. Pixels outside the surface are
// never read or written: callers check contains() first.
class PixelSurface {
public:
    virtual ~PixelSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Color pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, Color color) = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
};

}  // namespace pictures
