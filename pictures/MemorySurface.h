#pragma once

#include <vector>

#include "pictures/PixelSurface.h"

namespace pictures {

// A drawing surface in memory, white at first, for painting without a window.
class MemorySurface : public PixelSurface {
public:
    MemorySurface(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Outside the surface a read gives 0 and a write is dropped.
    Color pixel(int x, int y) const override;
    void setPixel(int x, int y, Color color) override;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace pictures
