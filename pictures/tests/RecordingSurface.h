/*
 * Lets a test see which pixels were touched, in what order and with which colors. Both overrides
 * check the coordinates, append to one log and use the in-memory surface for the pixel itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "pictures/MemorySurface.h"

namespace pictures {

// A white in-memory surface that logs every pixel access and fails the running test on
// any access outside the surface.
class RecordingSurface : public MemorySurface {
public:
    struct Access {
        bool write;
        int x;
        int y;
        Color color;
        bool operator==(const Access&) const = default;
    };

    RecordingSurface(int width, int height) : MemorySurface(width, height) {}

    Color pixel(int x, int y) const override {
        // ADD_FAILURE does not stop the test, so an outside access is still logged and passed on
        // to the base class.
        expectInside(x, y);
        const Color color = MemorySurface::pixel(x, y);
        log.push_back({false, x, y, color});
        return color;
    }

    void setPixel(int x, int y, Color color) override {
        expectInside(x, y);
        log.push_back({true, x, y, color});
        MemorySurface::setPixel(x, y, color);
    }

    // Mutable because pixel() is const and has to append its reads too.
    mutable std::vector<Access> log;

private:
    void expectInside(int x, int y) const {
        if (!contains(x, y)) {
            ADD_FAILURE() << "access to (" << x << ", " << y << ") outside " << width() << " x "
                          << height();
        }
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordingSurface.
inline void PrintTo(const RecordingSurface::Access& a, std::ostream* os) {
    *os << (a.write ? "write(" : "read(") << a.x << ", " << a.y << ", 0x" << std::hex << a.color
        << std::dec << ")";
}

}  // namespace pictures
