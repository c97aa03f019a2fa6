#pragma once

#include <cstdint>
#include <string>

namespace display {

// A colour as red + green * 256 + blue * 65536.
using Color = std::uint32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clWindowText = 0x000000;

enum class BrushStyle { bsSolid, bsClear };

// The drawing surface of an image control. It keeps its state (pen, brush, current
// position) from one drawing to the next; a new canvas has pen clBlack, brush clWhite,
// style bsSolid, position (0, 0).
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetBrushColor(Color color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    virtual void SetPenColor(Color color) = 0;

    // Outline in the pen colour through columns x1 and x2-1 and rows y1 and y2-1; with a
    // solid brush the pixels inside are filled with the brush colour. The current position
    // is left alone.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;

    // Text in the canvas font with the top-left corner of its cell at (x, y); with a solid
    // brush the whole cell (text width x line height) is filled first.
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    virtual void MoveTo(int x, int y) = 0;

    // A line in the pen colour from the current position to (x, y), the end pixel excluded;
    // a line of zero length draws nothing. (x, y) becomes the current position.
    virtual void LineTo(int x, int y) = 0;
};

}  // namespace display
