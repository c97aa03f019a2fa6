/*
 * Formats each canvas operation as one line and appends it to a public list in call order. No pen,
 * brush or position is tracked, so a lineTo entry shows just its target and its start has to be
 * read from the entries before it. Nothing here empties the list.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/Canvas.h"

// A canvas that writes down every call as a line of text, for checking what a panel asks
// of its canvas without any raster behind it.
class RecordingCanvas : public display::Canvas {
public:
    void setBrushColor(display::Color color) override { add("brush " + hex(color)); }
    void setBrushStyle(display::BrushStyle style) override {
        add(style == display::BrushStyle::Solid ? "Solid" : "Clear");
    }
    void setPenColor(display::Color color) override { add("pen " + hex(color)); }
    void rectangle(int x1, int y1, int x2, int y2) override {
        add("Rectangle " + std::to_string(x1) + " " + std::to_string(y1) + " " +
            std::to_string(x2) + " " + std::to_string(y2));
    }
    // An empty text still leaves an entry, which then ends in a space: "textOut 4 20 ".
    void textOut(int x, int y, std::string_view text) override {
        add("textOut " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(text));
    }
    void moveTo(int x, int y) override {
        add("moveTo " + std::to_string(x) + " " + std::to_string(y));
    }
    void lineTo(int x, int y) override {
        add("lineTo " + std::to_string(x) + " " + std::to_string(y));
    }

    std::vector<std::string> calls;

private:
    // Six digits, highest four bits first, from shift 20 down to 0; bits above the low 24 are
    // dropped.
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
