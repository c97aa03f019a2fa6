#pragma once

#include <string>
#include <vector>

#include "display/Canvas.h"

// A canvas that writes down every call as a line of text, for checking what a panel asks
// of its canvas without any raster behind it.
class RecordingCanvas : public display::Canvas {
public:
    void SetBrushColor(display::Color color) override { add("brush " + hex(color)); }
    void SetBrushStyle(display::BrushStyle style) override {
        add(style == display::BrushStyle::bsSolid ? "bsSolid" : "bsClear");
    }
    void SetPenColor(display::Color color) override { add("pen " + hex(color)); }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        add("Rectangle " + std::to_string(x1) + " " + std::to_string(y1) + " " +
            std::to_string(x2) + " " + std::to_string(y2));
    }
    void TextOut(int x, int y, const std::string& text) override {
        add("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " + text);
    }
    void MoveTo(int x, int y) override {
        add("MoveTo " + std::to_string(x) + " " + std::to_string(y));
    }
    void LineTo(int x, int y) override {
        add("LineTo " + std::to_string(x) + " " + std::to_string(y));
    }

    std::vector<std::string> calls;

private:
    static std::string hex(display::Color color) {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        for (int shift = 20; shift >= 0; shift -= 4) {
            out.push_back(digits[(color >> shift) & 15]);
        }
        return out;
    }
    void add(std::string call) { calls.push_back(std::move(call)); }
};
