/*
 * Checks the two picture painters by their final pixels and by their order of reads and writes, on
 * row sets computed in the test and on the compiled pictures. A formula fills each row set with
 * hex text, the painter draws it on an in-memory surface, and the expected colour is worked out
 * from the same text by a separate reader. The order tests build the expected sequence of accesses
 * and compare it with the surface's log. Pictures hold only spans into their row sets, so the sets
 * must outlive the painting and the checking.
 */
#include "pictures/HexRowPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pictures/MemorySurface.h"
#include "pictures/tests/RecordingSurface.h"

namespace pictures {
namespace {

// Row sets built in the test; value(k, c) gives value c of row k, both from 1.
template <std::size_t Rows>
class RowSet {
public:
    RowSet(int width, const std::function<int(int, int)>& value) {
        for (std::size_t k = 0; k < Rows; ++k) {
            for (int c = 1; c <= width; ++c) {
                // Two digits and the terminating null, so value() has to stay within 0..255: 256
                // would print as "100" and be cut to "10".
                char digits[3];
                std::snprintf(digits, sizeof digits, "%02X", value(static_cast<int>(k) + 1, c));
                texts_[k] += digits;
            }
            // The view is taken once the row is complete, since appending may move the string's
            // characters.
            views_[k] = texts_[k];
        }
    }
    std::span<const std::string_view, Rows> rows() const { return views_; }

private:
    // Owns the characters that views_ points into. A copied set would still view the strings of
    // its source, so sets are used where they are built.
    std::array<std::string, Rows> texts_;
    std::array<std::string_view, Rows> views_;
};

using StartupSet = RowSet<kStartupHeight>;
using PortraitSet = RowSet<kPortraitHeight>;

// Value c of row k, read here without the painter's own reading.
int valueAt(std::span<const std::string_view> rows, int k, int c) {
    // Value 3 of "00FF7A" starts at index 4 and gives 0x7A. Unlike channelValue this throws on a
    // row that ends before the value, so it is meant for full rows only.
    return std::stoi(std::string(rows[k - 1].substr(2 * c - 2, 2)), nullptr, 16);
}

Color rgb(int red, int green, int blue) {
    return static_cast<Color>(red) + static_cast<Color>(green) * 256 +
           static_cast<Color>(blue) * 65536;
}

// Distinct values per set, row and column, so that a swapped channel, row or column shows.
struct SyntheticStartup {
    // Pixel (1, 1) gets blue 3 + 5 = 8, red 7 + 11 + 1 = 19 and green 13 + 2 + 100 = 115. In row 2
    // the last two sets trade channels: value 1 is 26 for green and 128 for red.
    StartupSet blue{kStartupWidth, [](int k, int c) { return (3 * k + 5 * c) % 256; }};
    StartupSet redOddGreenEven{kStartupWidth,
                               [](int k, int c) { return (7 * k + 11 * c + 1) % 256; }};
    StartupSet greenOddRedEven{kStartupWidth,
                               [](int k, int c) { return (13 * k + 2 * c + 100) % 256; }};
    StartupPicture picture() const {
        return {blue.rows(), redOddGreenEven.rows(), greenOddRedEven.rows()};
    }
};

// With no red set, pixel (1, 1) is blue 5 + 3 = 8 and green 11 + 7 + 40 = 58.
struct SyntheticPortrait {
    PortraitSet blue{kPortraitWidth, [](int k, int c) { return (5 * k + 3 * c) % 256; }};
    PortraitSet green{kPortraitWidth, [](int k, int c) { return (11 * k + 7 * c + 40) % 256; }};
    Portrait picture() const { return {blue.rows(), green.rows()}; }
};

// The start-up picture control is 105 x 97: x = 0, y = 0 and y = 90..96 stay white, value 105 is
// cut off.
void expectStartupOnItsControl(const StartupPicture& picture) {
    RecordingSurface surface(105, 97);
    paintStartupPicture(surface, picture);
    for (int y = 0; y < 97; ++y) {
        for (int x = 0; x < 105; ++x) {
            Color expected = kWhite;
            if (x >= 1 && y >= 1 && y <= 89) {
                const int blue = valueAt(picture.blue, y, x);
                const int redOdd = valueAt(picture.redOddGreenEven, y, x);
                const int greenOdd = valueAt(picture.greenOddRedEven, y, x);
                // The row's parity decides which set feeds red: row 1 takes it from
                // redOddGreenEven, row 2 from greenOddRedEven.
                expected = y % 2 == 1 ? rgb(redOdd, greenOdd, blue) : rgb(greenOdd, redOdd, blue);
            }
            // The qualified call bypasses virtual dispatch, so checking a pixel does not run the
            // recording surface's own read.
            ASSERT_EQ(surface.MemorySurface::pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

// The portrait control is 51 x 75: x = 0 and y = 0 stay white, value 51 and row 75 are cut off.
void expectPortraitOnItsControl(const Portrait& picture) {
    RecordingSurface surface(51, 75);
    paintPortrait(surface, picture);
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 51; ++x) {
            Color expected = kWhite;
            if (x >= 1 && y >= 1) {
                // Red is 0 although the surface starts white, because the blue pass replaces the
                // whole pixel instead of adding to it.
                expected = rgb(0, valueAt(picture.green, y, x), valueAt(picture.blue, y, x));
            }
            ASSERT_EQ(surface.MemorySurface::pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST(ChannelValue, ReadsTwoHexDigitsOfValueC) {
    struct Case {
        std::string_view row;
        int c;
        int value;
    };
    const Case cases[] = {
        {"00FF7A", 1, 0x00}, {"00FF7A", 2, 0xFF},
        {"00FF7A", 3, 0x7A}, {"a5", 1, 0xA5},  // lower case is hex as well
        {"00F", 2, 0x0F},                      // a row cut short gives a one-digit value
        {"00", 2, 0},        {"", 1, 0},       // beyond the end
        {"G1", 1, 0},        {"1G", 1, 1},     // reading stops at a non-digit
    };
    for (const Case& t : cases) {
        EXPECT_EQ(channelValue(t.row, t.c), t.value) << '"' << t.row << "\" value " << t.c;
    }
}

TEST(StartupPainting, PutsValueCOfRowKAtPixelCKWithChannelsFromTheirRowSets) {
    const SyntheticStartup synthetic;
    expectStartupOnItsControl(synthetic.picture());
}

// Besides the pixels, the overload without a picture must make the same accesses in the same order
// as the one given startupPicture().
TEST(StartupPainting, PaintsTheCompiledPicture) {
    expectStartupOnItsControl(startupPicture());
    RecordingSurface surface(105, 97);
    paintStartupPicture(surface);
    RecordingSurface explicitSurface(105, 97);
    paintStartupPicture(explicitSurface, startupPicture());
    EXPECT_EQ(surface.log, explicitSurface.log);
}

TEST(PortraitPainting, PutsBlueAndGreenAtPixelCKAndLeavesRedZero) {
    const SyntheticPortrait synthetic;
    expectPortraitOnItsControl(synthetic.picture());
}

TEST(PortraitPainting, PaintsTheCompiledPortraitWithoutRed) {
    expectPortraitOnItsControl(portrait());
    RecordingSurface surface(51, 75);
    paintPortrait(surface);
    // Starts at 1 because the white margin in row 0 and column 0 has full red. The mask 0xFF keeps
    // the red byte, the lowest of the three.
    for (int y = 1; y < 75; ++y) {
        for (int x = 1; x < 51; ++x) {
            ASSERT_EQ(surface.MemorySurface::pixel(x, y) & 0xFF, 0u) << "at " << x << ", " << y;
        }
    }
}

// With 0xFF the passes add up to 0xFF0000 + 0xFF + 0xFF00, which is white without a carry between
// channels. With 0x00 the inside turns black, which shows that the first pass overwrites the
// white.
TEST(HexRowPainting, UniformRowSetsGiveAUniformPictureInsideWhiteMargins) {
    for (const int value : {0xFF, 0x00}) {
        SCOPED_TRACE(value);
        const Color inside = value == 0xFF ? kWhite : 0;
        const StartupSet uniform(kStartupWidth, [value](int, int) { return value; });
        MemorySurface startupSurface(105, 97);
        // One set can serve all three channels, since the painter only reads it.
        paintStartupPicture(startupSurface, {uniform.rows(), uniform.rows(), uniform.rows()});
        for (int y = 0; y < 97; ++y) {
            for (int x = 0; x < 105; ++x) {
                const bool painted = x >= 1 && y >= 1 && y <= 89;
                ASSERT_EQ(startupSurface.pixel(x, y), painted ? inside : kWhite) << x << ", " << y;
            }
        }
        const PortraitSet uniformPortrait(kPortraitWidth, [value](int, int) { return value; });
        MemorySurface portraitSurface(51, 75);
        paintPortrait(portraitSurface, {uniformPortrait.rows(), uniformPortrait.rows()});
        // The portrait has no red, so all "FF" gives cyan.
        const Color portraitInside = inside & 0xFFFF00;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 51; ++x) {
                const bool painted = x >= 1 && y >= 1;
                ASSERT_EQ(portraitSurface.pixel(x, y), painted ? portraitInside : kWhite)
                    << x << ", " << y;
            }
        }
    }
}

// The row order of every later pass of the start-up picture: odd pairs from the outside
// in, the middle row, then the even pairs.
constexpr int kLaterPassRows[] = {
    1,  89, 3,  87, 5,  85, 7,  83, 9,  81, 11, 79, 13, 77, 15, 75, 17, 73, 19, 71, 21, 69, 23,
    67, 25, 65, 27, 63, 29, 61, 31, 59, 33, 57, 35, 55, 37, 53, 39, 51, 41, 49, 43, 47, 45, 2,
    88, 4,  86, 6,  84, 8,  82, 10, 80, 12, 78, 14, 76, 16, 74, 18, 72, 20, 70, 22, 68, 24, 66,
    26, 64, 28, 62, 30, 60, 32, 58, 34, 56, 36, 54, 38, 52, 40, 50, 42, 48, 44, 46};

TEST(StartupPainting, WritesBlueFirstThenAddsRedAndGreenRowPairsFromTheOutsideIn) {
    const SyntheticStartup synthetic;
    const StartupPicture picture = synthetic.picture();
    RecordingSurface surface(105, 97);
    paintStartupPicture(surface, picture);

    std::vector<RecordingSurface::Access> expected;
    // Follows the surface's contents step by step, to supply the value that each later read should
    // return.
    MemorySurface model(105, 97);
    for (int k = 1; k <= 89; ++k) {
        // Value 105 would land at x = 105, outside a surface 105 wide, so it must leave no access
        // in the log.
        for (int c = 1; c <= 104; ++c) {
            const Color blue = static_cast<Color>(valueAt(picture.blue, k, c)) * 65536;
            expected.push_back({true, c, k, blue});
            model.setPixel(c, k, blue);
        }
    }
    // One set adds red to odd rows and green to even ones; the other the other way round.
    for (const auto rows : {picture.redOddGreenEven, picture.greenOddRedEven}) {
        // Both sets have the same type and are told apart by address: the loop copies the spans,
        // but their data pointers stay the same.
        const bool redOdd = rows.data() == picture.redOddGreenEven.data();
        for (const int k : kLaterPassRows) {
            // Red is 1 and green 256. Row 1 of the first set gives true == true, so red; row 2
            // gives false == true, so green. For the second set redOdd is false and both results
            // turn round.
            const Color channel = (k % 2 == 1) == redOdd ? 1 : 256;
            for (int c = 1; c <= 104; ++c) {
                const Color before = model.pixel(c, k);
                const Color after = before + static_cast<Color>(valueAt(rows, k, c)) * channel;
                expected.push_back({false, c, k, before});
                expected.push_back({true, c, k, after});
                model.setPixel(c, k, after);
            }
        }
    }
    // Stops here on a length mismatch, so that the loop below cannot index past the log. The
    // length is 89 * 104 pixels times 5 accesses, 46280.
    ASSERT_EQ(surface.log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(surface.log[i], expected[i]) << "access " << i;
    }
}

TEST(PortraitPainting, WritesBlueFirstThenAddsGreenRowByRow) {
    const SyntheticPortrait synthetic;
    const Portrait picture = synthetic.picture();
    RecordingSurface surface(51, 75);
    paintPortrait(surface, picture);

    std::vector<RecordingSurface::Access> expected;
    for (int k = 1; k <= 74; ++k) {
        for (int c = 1; c <= 50; ++c) {
            expected.push_back({true, c, k, static_cast<Color>(valueAt(picture.blue, k, c)) << 16});
        }
    }
    // Green goes from the top row down, without the outside-in pairs of the start-up picture, and
    // starts only after blue is finished for the whole picture.
    for (int k = 1; k <= 74; ++k) {
        for (int c = 1; c <= 50; ++c) {
            const Color blue = static_cast<Color>(valueAt(picture.blue, k, c)) << 16;
            const Color green = static_cast<Color>(valueAt(picture.green, k, c)) << 8;
            expected.push_back({false, c, k, blue});
            expected.push_back({true, c, k, blue + green});
        }
    }
    EXPECT_EQ(surface.log, expected);
}

TEST(HexRowPainting, NeverTouchesPixelsOutsideTheSurface) {
    struct Size {
        int width;
        int height;
    };
    // The sizes run from no paintable pixel (0 x 0, and 1 x 1 with only pixel (0, 0)) through the
    // control sizes to surfaces larger than both pictures.
    const Size sizes[] = {{0, 0}, {1, 1}, {10, 10}, {51, 75}, {105, 97}, {106, 91}, {300, 200}};
    for (const Size size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        // Each painted pixel costs one write in the first pass and a read and a write in
        // every later one.
        const auto accesses = [&](int columns, int rows, int passes) {
            // Column 0 and row 0 are not painted, hence size - 1; the outer max turns the -1 of an
            // empty surface into 0. A 10 x 10 surface has 9 * 9 = 81 painted pixels, so 405
            // accesses for three passes and 243 for two.
            const std::size_t pixels =
                static_cast<std::size_t>(std::max(0, std::min(size.width - 1, columns))) *
                static_cast<std::size_t>(std::max(0, std::min(size.height - 1, rows)));
            return pixels * (2 * passes - 1);
        };
        RecordingSurface startup(size.width, size.height);
        paintStartupPicture(startup);
        EXPECT_EQ(startup.log.size(), accesses(105, 89, 3));
        RecordingSurface face(size.width, size.height);
        paintPortrait(face);
        EXPECT_EQ(face.log.size(), accesses(51, 75, 2));
    }
}

}  // namespace
}  // namespace pictures
