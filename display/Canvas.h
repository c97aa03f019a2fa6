#pragma once

#include <string_view>

#include "color/Color.h"

namespace display {

using color::Color;
using color::kBlack;
using color::kWhite;

enum class BrushStyle { Solid, Clear };

// The drawing surface of an image control. It keeps its state (pen, brush, current
// position) from one drawing to the next; a new canvas has pen kBlack, brush kWhite,
// style Solid, position (0, 0).
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setBrushColor(Color color) = 0;
    virtual void setBrushStyle(BrushStyle style) = 0;
    virtual void setPenColor(Color color) = 0;

    // Outline in the pen colour through columns x1 and x2-1 and rows y1 and y2-1; with a
    // solid brush the pixels inside are filled with the brush colour. The current position
    // is left alone.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;

    // Text in the canvas font with the top-left corner of its cell at (x, y); with a solid
    // brush the whole cell (text width x line height) is filled first.
    virtual void textOut(int x, int y, std::string_view text) = 0;

    virtual void moveTo(int x, int y) = 0;

    // A line in the pen colour from the current position to (x, y), the end pixel excluded;
    // a line of zero length draws nothing. (x, y) becomes the current position.
    virtual void lineTo(int x, int y) = 0;
};

}  // namespace display
