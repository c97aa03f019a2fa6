/*
 * Checks a QtCanvas against images drawn pixel by pixel. Each test fills a small QImage with
 * green, lets a canvas built on that image draw into it, and reads the result back from the image
 * or through the canvas. Shapes are compared as rows of letters, one table entry to a picture,
 * which pins down which edge and end pixels are painted. Text is checked by its cell, by the
 * position it leaves for the next line, and against what Qt paints for the whole string. Drawing
 * order matters within a test, because colours, brush style and current position stay on the
 * canvas between calls.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "window/PanelText.h"
#include "window/QtCanvas.h"
#include "window/tests/Images.h"

namespace {

using display::BrushStyle;

// A colour holds red in its low byte and blue in its high one, the reverse of QRgb, so this is red
// and not blue.
constexpr display::Color kRed = 0x0000FF;
constexpr display::Color kBlue = 0xFF0000;
constexpr display::Color kGreen = 0x00FF00;

// The image as rows of letters: '.' untouched (green), 'P' red pen, 'B' blue brush,
// 'K' black, 'W' white.
std::vector<std::string> picture(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Pixels are converted from QRgb first, since the constants in the cases are in the
            // canvas's byte order.
            switch (QtCanvas::fromQRgb(image.pixel(x, y))) {
                case kGreen:
                    row += '.';
                    break;
                case kRed:
                    row += 'P';
                    break;
                case kBlue:
                    row += 'B';
                    break;
                case display::kBlack:
                    row += 'K';
                    break;
                case display::kWhite:
                    row += 'W';
                    break;
                default:
                    // A blended or misplaced shade turns into a letter that no expected picture
                    // contains, so the comparison fails and shows where it lies.
                    row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

// Pen and brush differ so that a picture tells outline from inside. Brush style and current
// position stay as they were.
void redPenBlueBrush(QtCanvas& c) {
    c.setPenColor(kRed);
    c.setBrushColor(kBlue);
}

struct PrimitiveCase {
    const char* name;
    std::function<void(QtCanvas&)> draw;
    std::vector<std::string> expected;  // 8 x 6 picture
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; a failure then names the case instead of dumping its bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasPrimitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(CanvasPrimitives, DrawExactlyThePicture) {
    // The size has to match the expected pictures: 6 rows of 8 letters.
    QImage image = filled(8, 6, kGreen);
    QtCanvas canvas(image);
    GetParam().draw(canvas);
    EXPECT_EQ(picture(image), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CanvasPrimitives, ::testing::Values(
    PrimitiveCase{"FreshCanvasBlackPenWhiteSolidBrush", [](QtCanvas& c) {
        // The right and bottom coordinates are exclusive: columns 2 to 5 and rows 1 to 3 are
        // painted, which leaves only columns 3 and 4 of row 2 for the brush.
        c.rectangle(2, 1, 6, 4);
        // The end point is left out as well, so rows 0 to 4 are black and (0, 5) stays green.
        c.lineTo(0, 5);  // from (0, 0)
    }, {"K.......",
        "K.KKKK..",
        "K.KWWK..",
        "K.KKKK..",
        "K.......",
        "........"}},
    PrimitiveCase{"RectangleOutlineAndFill", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.rectangle(1, 1, 6, 5);
    }, {"........",
        ".PPPPP..",
        ".PBBBP..",
        ".PBBBP..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleClearBrushIsOutlineOnly", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // The brush colour is still blue; the style alone must keep the inside untouched.
        c.setBrushStyle(BrushStyle::Clear);
        c.rectangle(1, 1, 6, 5);
    }, {"........",
        ".PPPPP..",
        ".P...P..",
        ".P...P..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleOnePixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // A single pixel is all outline, so the pen wins over the brush.
        c.rectangle(2, 3, 3, 4);
    }, {"........",
        "........",
        "........",
        "..P.....",
        "........",
        "........"}},
    PrimitiveCase{"RectangleOnePixelWideAndHigh", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // One column wide, rows 1 to 4: left and right edge fall together and no inside remains.
        // The next call does the same for one row, columns 3 to 7.
        c.rectangle(1, 1, 2, 5);
        c.rectangle(3, 4, 8, 5);
    }, {"........",
        ".P......",
        ".P......",
        ".P......",
        ".P.PPPPP",
        "........"}},
    PrimitiveCase{"RectangleTwoByTwoHasNoInside", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.rectangle(1, 1, 3, 3);
    }, {"........",
        ".PP.....",
        ".PP.....",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleClippedTopLeft", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // The outline is clipped, not moved to the image's border: the left and top edges lie at
        // -2, so brush pixels reach column 0 and row 0, while the right edge shows in column 3 and
        // the bottom one in row 2.
        c.rectangle(-2, -2, 4, 3);
    }, {"BBBP....",
        "BBBP....",
        "PPPP....",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleClippedBottomRight", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.rectangle(5, 3, 10, 9);
    }, {"........",
        "........",
        "........",
        ".....PPP",
        ".....PBB",
        ".....PBB"}},
    PrimitiveCase{"RectangleOutlineJustOutsideEveryEdge", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // The outline runs through columns -1 and 8 and rows -1 and 6, one pixel beyond an 8 x 6
        // image on each side, so only the inside is visible.
        c.rectangle(-1, -1, 9, 7);
    }, {"BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB"}},
    PrimitiveCase{"RectangleHugeCoordinates", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // The width, INT_MAX - INT_MIN, does not fit in an int, so a size worked out in that type
        // would overflow; the image must still be filled.
        c.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    }, {"BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB"}},
    PrimitiveCase{"RectangleWithoutWidthOrHeightDrawsNothing", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // With an exclusive right edge, equal x coordinates hold no column, whatever the height;
        // the next two calls do this for the rows and for both at once.
        c.rectangle(2, 1, 2, 5);
        c.rectangle(1, 3, 6, 3);
        c.rectangle(4, 4, 4, 4);
    }, {"........",
        "........",
        "........",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleCornersGivenTheOtherWayRound", [](QtCanvas& c) {
        redPenBlueBrush(c);
        // The corners are put in order before the exclusive edge applies: the picture is that of
        // (1, 1, 6, 5), and column 6 and row 5 stay green although they were given first.
        c.rectangle(6, 5, 1, 1);
    }, {"........",
        ".PPPPP..",
        ".PBBBP..",
        ".PBBBP..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleLeavesCurrentPositionAlone", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(0, 5);
        c.rectangle(4, 0, 8, 3);
        // Had the rectangle moved the position, this line would not begin at column 0 of row 5.
        c.lineTo(3, 5);
    }, {"....PPPP",
        "....PBBP",
        "....PPPP",
        "........",
        "........",
        "PPP....."}},
    PrimitiveCase{"LineRightwardsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(1, 2);
        c.lineTo(5, 2);
    }, {"........",
        "........",
        ".PPPP...",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LineLeftwardsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(5, 2);
        // The pixel left out is the one at the end point, not the rightmost: columns 5 down to 2
        // are painted and column 1 is not.
        c.lineTo(1, 2);
    }, {"........",
        "........",
        "..PPPP..",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LineOfZeroLengthDrawsNothing", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(3, 3);
        // The start pixel is also the end pixel, so it is left out too.
        c.lineTo(3, 3);
    }, {"........",
        "........",
        "........",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LinesDownAndUp", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(2, 0);
        c.lineTo(2, 4);
        c.moveTo(5, 5);
        // Upwards, rows 5 to 2 are painted and the end row 1 is not.
        c.lineTo(5, 1);
    }, {"..P.....",
        "..P.....",
        "..P..P..",
        "..P..P..",
        ".....P..",
        ".....P.."}},
    PrimitiveCase{"LinesContinueFromTheEndPoint", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(1, 1);
        c.lineTo(5, 1);
        // The corner (5, 1), left out as the end of the line before, is painted here as the start
        // of this one. Only the last end point of the chain, (1, 4), stays green.
        c.lineTo(5, 4);
        c.lineTo(1, 4);
    }, {"........",
        ".PPPPP..",
        ".....P..",
        ".....P..",
        "..PPPP..",
        "........"}},
    PrimitiveCase{"DiagonalsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(0, 0);
        c.lineTo(4, 4);
        c.moveTo(7, 0);
        // Paints (7, 0), (6, 1), (5, 2) and (4, 3); row 4 stays empty because both diagonals end
        // there.
        c.lineTo(3, 4);
    }, {"P......P",
        ".P....P.",
        "..P..P..",
        "...PP...",
        "........",
        "........"}},
    PrimitiveCase{"LinesClippedAtTheEdges", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.moveTo(-100, 1);
        c.lineTo(100, 1);
        c.moveTo(6, 50);
        c.lineTo(6, -50);
        c.moveTo(INT_MAX, 4);
        // The horizontal distance exceeds the range of int, and the line runs leftwards; row 4
        // must still be complete.
        c.lineTo(INT_MIN, 4);
        c.moveTo(INT_MIN, INT_MIN);
        c.lineTo(INT_MAX, INT_MAX);  // the 45-degree line through (0, 0)
    }, {"P.....P.",
        "PPPPPPPP",
        "..P...P.",
        "...P..P.",
        "PPPPPPPP",
        ".....PP."}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CanvasPixels, ColoursAreRedPlusGreenTimes256PlusBlueTimes65536) {
    QImage image = filled(4, 3, kGreen);
    QtCanvas canvas(image);
    canvas.setPixel(1, 2, 0x123456);
    // 0x123456 is blue 0x12, green 0x34 and red 0x56, hence 0x563412 as a QRgb. The mask drops the
    // alpha byte.
    EXPECT_EQ(image.pixel(1, 2) & 0xFFFFFF, 0x563412u);
    EXPECT_EQ(canvas.pixel(1, 2), 0x123456u);
    EXPECT_EQ(canvas.pixel(0, 0), kGreen);
    // Written past the canvas, so the next check shows that the canvas reads the image itself and
    // not a copy taken when it was built.
    image.setPixel(3, 0, qRgb(1, 2, 3));
    EXPECT_EQ(canvas.pixel(3, 0), 0x030201u);
}

TEST(CanvasPixels, PixelsOutsideTheImageAreNeitherReadNorWritten) {
    QImage image = filled(4, 3, kGreen);
    const QImage before = image.copy();
    QtCanvas canvas(image);
    // One point just beyond each of the four edges of the 4 x 3 image, then the extremes of int,
    // for which an offset computed before the range check could overflow.
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MAX}};
    for (const auto& p : outside) {
        canvas.setPixel(p[0], p[1], kRed);
        // The image is green all over, so a 0 cannot have been read from it.
        EXPECT_EQ(canvas.pixel(p[0], p[1]), 0u) << p[0] << "," << p[1];
    }
    EXPECT_EQ(image, before);
}

TEST(CanvasPixels, ImagesOfAnotherFormatAreDrawnInTrueColours) {
    // This format packs a pixel into 3 bytes, so code that assumes 32-bit pixels would go wrong
    // here.
    QImage image = filled(8, 6, kGreen, QImage::Format_RGB888);
    QtCanvas canvas(image);
    redPenBlueBrush(canvas);
    canvas.rectangle(1, 1, 4, 4);
    canvas.setPixel(7, 5, kRed);
    // The canvas still exists at this point, so its drawing must reach the caller's image without
    // waiting for the canvas to be destroyed.
    EXPECT_EQ(picture(image), (std::vector<std::string>{"........", ".PPP....", ".PBP....",
                                                        ".PPP....", "........", ".......P"}));
}

// Text: the opaque cell, where the text leaves the current position, and the glyphs,
// which must be exactly those that Qt draws for the whole text.

// At a device pixel ratio the text starts on the device pixel where its logical column
// begins: x times the ratio, rounded half up (at 1.5 and 2 the same from either end of a
// raster 457 wide).
QImage qtDrawnText(int width, int height, int x, int y, const QString& text, qreal ratio = 1) {
    QImage image = filled(std::lround(width * ratio), std::lround(height * ratio), kGreen);
    // Set before the painter is made, so that the painter takes logical coordinates and scales
    // them by the ratio.
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // The y given is the top of the cell, hence the added baseline. Rounding happens in device
    // pixels and is then divided back: x = 5 at ratio 1.5 gives 7.5, so 8, drawn at 8 / 1.5. For a
    // negative x, floor matters: -3 gives -4.5 and so -4, where lround would give -5.
    PanelText::draw(painter,
                    QPointF(std::floor(x * ratio + 0.5) / ratio,
                            std::floor((y + QtCanvas::kBaseline) * ratio + 0.5) / ratio),
                    text);
    // Otherwise the painter would still be active on the image when it is returned.
    painter.end();
    return image;
}

// A sum of 1024 terms of 38 characters each, with 1023 signs and two parentheses: 39937
// characters, far wider than the rasters used here.
std::string longSum() {
    std::string sum = "(";
    for (int i = 0; i < 1024; ++i) {
        if (i > 0) {
            sum += (i % 3 == 0) ? '+' : '-';
        }
        sum += "sh(x1+x2-x3+x4-x5+x6+x7-x8+x9-x10+x11)";
    }
    return sum + ")";
}

TEST(CanvasText, SolidBrushFillsTheCellThenDrawsBlackText) {
    QImage image = filled(40, 20, kGreen);
    QtCanvas canvas(image);
    canvas.setBrushColor(kBlue);
    canvas.textOut(5, 3, "12");
    // Measured with the font the panels draw with, so the expected cell follows the font instead
    // of a fixed number.
    const int cellWidth = QFontMetrics(PanelText::font()).horizontalAdvance("12");
    int inkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto color = canvas.pixel(x, y);
            const bool inCell = x >= 5 && x < 5 + cellWidth && y >= 3 && y < 3 + 13;
            if (!inCell) {
                ASSERT_EQ(color, kGreen) << x << "," << y;
            } else {
                // Only the two pure colours are allowed, which also rules out smoothed glyph
                // edges.
                ASSERT_TRUE(color == kBlue || color == display::kBlack) << x << "," << y;
                inkPixels += color == display::kBlack;
            }
        }
    }
    // Without this, a cell with no text in it would pass the loop above.
    EXPECT_GT(inkPixels, 10);

    // The current position is the end of the cell, on the cell's top row.
    canvas.setPenColor(kRed);
    canvas.lineTo(25, 3);
    // The line must start just right of the cell: the cell's last column keeps its colour, and red
    // begins in the next one.
    EXPECT_NE(canvas.pixel(5 + cellWidth - 1, 3), kRed);
    for (int x = 5 + cellWidth; x < 25; ++x) {
        EXPECT_EQ(canvas.pixel(x, 3), kRed) << x;
    }
}

TEST(CanvasText, ClearBrushDrawsOnlyTheGlyphs) {
    QImage solid = filled(40, 20, kGreen);
    QImage clear = filled(40, 20, kGreen);
    QtCanvas solidCanvas(solid);
    QtCanvas clearCanvas(clear);
    solidCanvas.setBrushColor(kBlue);
    clearCanvas.setBrushColor(kBlue);
    // The style is the only difference between the two canvases; the blue brush colour set above
    // must have no effect here.
    clearCanvas.setBrushStyle(BrushStyle::Clear);
    solidCanvas.textOut(5, 3, "12");
    clearCanvas.textOut(5, 3, "12");
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto s = solidCanvas.pixel(x, y);
            // Where the solid cell shows its background the clear one must show the untouched
            // green; every other pixel, ink or surroundings, must be equal.
            ASSERT_EQ(clearCanvas.pixel(x, y), s == kBlue ? kGreen : s) << x << "," << y;
        }
    }
}

// The panels give each digit of a coefficient 7 pixels: every digit's cell and ink stay
// within them, and a line is 13 rows high whatever the digits.
TEST(CanvasText, DigitsFitInSevenPixelsEachAndLinesAreThirteenHigh) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        SCOPED_TRACE(std::string(1, digit));
        QImage image = filled(20, 20, kGreen);
        QtCanvas canvas(image);
        canvas.setBrushColor(kBlue);
        // Drawn at the origin, so the limits below are plain image coordinates: columns 0 to 6 and
        // rows 0 to 12.
        canvas.textOut(0, 0, std::string(1, digit));
        int inked = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const auto color = canvas.pixel(x, y);
                inked += color == display::kBlack;
                if (x >= 7 || y >= 13) {
                    ASSERT_EQ(color, kGreen) << x << "," << y;
                }
            }
        }
        EXPECT_GT(inked, 4);
        // The loop only limits the cell from above; this pixel in its last row shows that it is
        // not lower than 13 rows.
        EXPECT_EQ(canvas.pixel(0, 12), kBlue);
    }
}

TEST(CanvasText, EmptyTextDrawsNothingAndKeepsThePosition) {
    QImage image = filled(8, 6, kGreen);
    QtCanvas canvas(image);
    redPenBlueBrush(canvas);
    canvas.textOut(2, 1, "");
    // The empty text leaves the position at its own start, (2, 1), plus a width of zero. The line
    // therefore covers columns 2 to 4 of row 1 instead of starting from the initial (0, 0).
    canvas.lineTo(5, 1);
    EXPECT_EQ(picture(image), (std::vector<std::string>{"........", "..PPP...", "........",
                                                        "........", "........", "........"}));
}

TEST(CanvasText, TextFarOutsideTheImageDrawsNothing) {
    QImage image = filled(8, 6, kGreen);
    const QImage before = image.copy();
    QtCanvas canvas(image);
    // The brush is still the fresh canvas's solid white one, so a misplaced cell would show as
    // well as a glyph. Adding a text width or baseline to INT_MAX would overflow an int.
    canvas.textOut(INT_MAX, INT_MAX, "12");
    canvas.textOut(INT_MIN, INT_MIN, longSum());
    canvas.textOut(INT_MIN, 0, "12");
    canvas.textOut(0, INT_MIN, "12");
    EXPECT_EQ(image, before);
}

struct GlyphCase {
    const char* name;
    int x;
    int y;
    std::string text;
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasGlyphs : public ::testing::TestWithParam<GlyphCase> {};

// Only the part of a long text that can reach the image is drawn; the pixels must not
// show it, wherever the characters fall on the right edge.
TEST_P(CanvasGlyphs, SameAsQtDrawingTheWholeText) {
    const GlyphCase& c = GetParam();
    // One byte is one character here; read as UTF-8, the accented letters of the Latin1 case would
    // be invalid.
    const QString whole = QString::fromLatin1(c.text.data(), qsizetype(c.text.size()));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // Eight successive starting columns let the right edge cut the characters at different
        // places.
        for (int shift = 0; shift < 8; ++shift) {
            // Rounded exactly as in qtDrawnText, since images of different sizes never compare
            // equal: at 1.5, 685.5 becomes 686 and 97.5 becomes 98.
            QImage image = filled(std::lround(457 * ratio), std::lround(65 * ratio), kGreen);
            image.setDevicePixelRatio(ratio);
            QtCanvas canvas(image);
            // The reference image has glyphs but no cell, so the canvas must not fill one either.
            canvas.setBrushStyle(BrushStyle::Clear);
            canvas.textOut(c.x + shift, c.y, c.text);
            EXPECT_EQ(image, qtDrawnText(457, 65, c.x + shift, c.y, whole, ratio))
                << "ratio " << ratio << ", x + " << shift;
        }
    }
}

// The long sums differ in which part can be seen: their beginning, a stretch from the middle when
// x is -5000, or the lower rows when y is -6. At 457 the text starts on the first column outside
// the raster.
INSTANTIATE_TEST_SUITE_P(Table, CanvasGlyphs,
                         ::testing::Values(GlyphCase{"Short", 4, 20, "(sh(x1+x2)+sh(x1-x2))"},
                                           GlyphCase{"Latin1", 4, 20, "\xE9\xE8\xFC\xDF \xA9\xB1"},
                                           GlyphCase{"LongSumAtTheMargin", 4, 20, longSum()},
                                           GlyphCase{"LongSumFromMidImage", 300, 20, longSum()},
                                           GlyphCase{"LongSumStartingFarLeft", -5000, 20,
                                                     longSum()},
                                           GlyphCase{"LongSumCutAtTheTop", -3, -6, longSum()},
                                           GlyphCase{"PastTheRightEdge", 457, 20, longSum()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasText, CellOfALongTextReachesTheRightEdge) {
    QImage image = filled(457, 65, kGreen);
    QtCanvas canvas(image);
    canvas.setBrushColor(kBlue);
    // Even at one pixel a character the text would end near column 34900, so its cell has to span
    // the whole width although it starts far to the left.
    canvas.textOut(-5000, 20, longSum());
    for (int x = 0; x < 457; ++x) {
        const auto top = canvas.pixel(x, 20);
        // Row 32 is the last of the 13 rows that begin at 20; rows 19 and 33, checked below, lie
        // just outside the cell.
        const auto bottom = canvas.pixel(x, 32);
        ASSERT_TRUE(top == kBlue || top == display::kBlack) << x;
        ASSERT_TRUE(bottom == kBlue || bottom == display::kBlack) << x;
        ASSERT_EQ(canvas.pixel(x, 19), kGreen) << x;
        ASSERT_EQ(canvas.pixel(x, 33), kGreen) << x;
    }
}

}  // namespace
