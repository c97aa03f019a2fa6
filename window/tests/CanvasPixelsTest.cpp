#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "window/QtCanvas.h"

namespace {

using display::BrushStyle;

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
                case display::clBlack:
                    row += 'K';
                    break;
                case display::clWhite:
                    row += 'W';
                    break;
                default:
                    row += '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

QImage filled(int width, int height, display::Color color,
              QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(QColor::fromRgb(QtCanvas::toQRgb(color)));
    return image;
}

void redPenBlueBrush(QtCanvas& c) {
    c.SetPenColor(kRed);
    c.SetBrushColor(kBlue);
}

struct PrimitiveCase {
    const char* name;
    std::function<void(QtCanvas&)> draw;
    std::vector<std::string> expected;  // 8 x 6 picture
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasPrimitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(CanvasPrimitives, DrawExactlyThePicture) {
    QImage image = filled(8, 6, kGreen);
    QtCanvas canvas(image);
    GetParam().draw(canvas);
    EXPECT_EQ(picture(image), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CanvasPrimitives, ::testing::Values(
    PrimitiveCase{"FreshCanvasBlackPenWhiteSolidBrush", [](QtCanvas& c) {
        c.Rectangle(2, 1, 6, 4);
        c.LineTo(0, 5);  // from (0, 0)
    }, {"K.......",
        "K.KKKK..",
        "K.KWWK..",
        "K.KKKK..",
        "K.......",
        "........"}},
    PrimitiveCase{"RectangleOutlineAndFill", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(1, 1, 6, 5);
    }, {"........",
        ".PPPPP..",
        ".PBBBP..",
        ".PBBBP..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleClearBrushIsOutlineOnly", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.SetBrushStyle(BrushStyle::bsClear);
        c.Rectangle(1, 1, 6, 5);
    }, {"........",
        ".PPPPP..",
        ".P...P..",
        ".P...P..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleOnePixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(2, 3, 3, 4);
    }, {"........",
        "........",
        "........",
        "..P.....",
        "........",
        "........"}},
    PrimitiveCase{"RectangleOnePixelWideAndHigh", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(1, 1, 2, 5);
        c.Rectangle(3, 4, 8, 5);
    }, {"........",
        ".P......",
        ".P......",
        ".P......",
        ".P.PPPPP",
        "........"}},
    PrimitiveCase{"RectangleTwoByTwoHasNoInside", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(1, 1, 3, 3);
    }, {"........",
        ".PP.....",
        ".PP.....",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleClippedTopLeft", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(-2, -2, 4, 3);
    }, {"BBBP....",
        "BBBP....",
        "PPPP....",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleClippedBottomRight", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(5, 3, 10, 9);
    }, {"........",
        "........",
        "........",
        ".....PPP",
        ".....PBB",
        ".....PBB"}},
    PrimitiveCase{"RectangleOutlineJustOutsideEveryEdge", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(-1, -1, 9, 7);
    }, {"BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB"}},
    PrimitiveCase{"RectangleHugeCoordinates", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    }, {"BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB",
        "BBBBBBBB"}},
    PrimitiveCase{"RectangleWithoutWidthOrHeightDrawsNothing", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(2, 1, 2, 5);
        c.Rectangle(1, 3, 6, 3);
        c.Rectangle(4, 4, 4, 4);
    }, {"........",
        "........",
        "........",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"RectangleCornersGivenTheOtherWayRound", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.Rectangle(6, 5, 1, 1);
    }, {"........",
        ".PPPPP..",
        ".PBBBP..",
        ".PBBBP..",
        ".PPPPP..",
        "........"}},
    PrimitiveCase{"RectangleLeavesCurrentPositionAlone", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(0, 5);
        c.Rectangle(4, 0, 8, 3);
        c.LineTo(3, 5);
    }, {"....PPPP",
        "....PBBP",
        "....PPPP",
        "........",
        "........",
        "PPP....."}},
    PrimitiveCase{"LineRightwardsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(1, 2);
        c.LineTo(5, 2);
    }, {"........",
        "........",
        ".PPPP...",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LineLeftwardsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(5, 2);
        c.LineTo(1, 2);
    }, {"........",
        "........",
        "..PPPP..",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LineOfZeroLengthDrawsNothing", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(3, 3);
        c.LineTo(3, 3);
    }, {"........",
        "........",
        "........",
        "........",
        "........",
        "........"}},
    PrimitiveCase{"LinesDownAndUp", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(2, 0);
        c.LineTo(2, 4);
        c.MoveTo(5, 5);
        c.LineTo(5, 1);
    }, {"..P.....",
        "..P.....",
        "..P..P..",
        "..P..P..",
        ".....P..",
        ".....P.."}},
    PrimitiveCase{"LinesContinueFromTheEndPoint", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(1, 1);
        c.LineTo(5, 1);
        c.LineTo(5, 4);
        c.LineTo(1, 4);
    }, {"........",
        ".PPPPP..",
        ".....P..",
        ".....P..",
        "..PPPP..",
        "........"}},
    PrimitiveCase{"DiagonalsWithoutEndPixel", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(0, 0);
        c.LineTo(4, 4);
        c.MoveTo(7, 0);
        c.LineTo(3, 4);
    }, {"P......P",
        ".P....P.",
        "..P..P..",
        "...PP...",
        "........",
        "........"}},
    PrimitiveCase{"LinesClippedAtTheEdges", [](QtCanvas& c) {
        redPenBlueBrush(c);
        c.MoveTo(-100, 1);
        c.LineTo(100, 1);
        c.MoveTo(6, 50);
        c.LineTo(6, -50);
        c.MoveTo(INT_MAX, 4);
        c.LineTo(INT_MIN, 4);
        c.MoveTo(INT_MIN, INT_MIN);
        c.LineTo(INT_MAX, INT_MAX);  // the 45-degree line through (0, 0)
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
    canvas.SetPixel(1, 2, 0x123456);
    EXPECT_EQ(image.pixel(1, 2) & 0xFFFFFF, 0x563412u);
    EXPECT_EQ(canvas.Pixel(1, 2), 0x123456u);
    EXPECT_EQ(canvas.Pixel(0, 0), kGreen);
    image.setPixel(3, 0, qRgb(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(3, 0), 0x030201u);
}

TEST(CanvasPixels, PixelsOutsideTheImageAreNeitherReadNorWritten) {
    QImage image = filled(4, 3, kGreen);
    const QImage before = image.copy();
    QtCanvas canvas(image);
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MAX}};
    for (const auto& p : outside) {
        canvas.SetPixel(p[0], p[1], kRed);
        EXPECT_EQ(canvas.Pixel(p[0], p[1]), 0u) << p[0] << "," << p[1];
    }
    EXPECT_EQ(image, before);
}

TEST(CanvasPixels, ImagesOfAnotherFormatAreDrawnInTrueColours) {
    QImage image = filled(8, 6, kGreen, QImage::Format_RGB888);
    QtCanvas canvas(image);
    redPenBlueBrush(canvas);
    canvas.Rectangle(1, 1, 4, 4);
    canvas.SetPixel(7, 5, kRed);
    EXPECT_EQ(picture(image), (std::vector<std::string>{"........", ".PPP....", ".PBP....",
                                                        ".PPP....", "........", ".......P"}));
}

// Text: the opaque cell, where the text leaves the current position, and the glyphs,
// which must be exactly those that Qt draws for the whole text.

QImage qtDrawnText(int width, int height, int x, int y, const QString& text) {
    QImage image = filled(width, height, kGreen);
    QPainter painter(&image);
    const QFont font = QtCanvas::panelFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y + QFontMetrics(font).ascent()), text);
    return image;
}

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
    canvas.SetBrushColor(kBlue);
    canvas.TextOut(5, 3, "12");
    int inkPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto color = canvas.Pixel(x, y);
            const bool inCell = x >= 5 && x < 5 + 14 && y >= 3 && y < 3 + 13;
            if (!inCell) {
                ASSERT_EQ(color, kGreen) << x << "," << y;
            } else {
                ASSERT_TRUE(color == kBlue || color == display::clBlack) << x << "," << y;
                inkPixels += color == display::clBlack;
            }
        }
    }
    EXPECT_GT(inkPixels, 10);

    // The current position is the end of the cell, on the cell's top row.
    canvas.SetPenColor(kRed);
    canvas.LineTo(25, 3);
    EXPECT_NE(canvas.Pixel(18, 3), kRed);
    for (int x = 19; x < 25; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 3), kRed) << x;
    }
}

TEST(CanvasText, ClearBrushDrawsOnlyTheGlyphs) {
    QImage solid = filled(40, 20, kGreen);
    QImage clear = filled(40, 20, kGreen);
    QtCanvas solidCanvas(solid);
    QtCanvas clearCanvas(clear);
    solidCanvas.SetBrushColor(kBlue);
    clearCanvas.SetBrushColor(kBlue);
    clearCanvas.SetBrushStyle(BrushStyle::bsClear);
    solidCanvas.TextOut(5, 3, "12");
    clearCanvas.TextOut(5, 3, "12");
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto s = solidCanvas.Pixel(x, y);
            ASSERT_EQ(clearCanvas.Pixel(x, y), s == kBlue ? kGreen : s) << x << "," << y;
        }
    }
}

TEST(CanvasText, DigitsAreSevenPixelsWideAndLinesThirteenHigh) {
    QImage image = filled(40, 20, kGreen);
    QtCanvas canvas(image);
    canvas.SetBrushColor(kBlue);
    canvas.TextOut(0, 0, "1024");
    EXPECT_EQ(canvas.Pixel(27, 12), kBlue);
    EXPECT_EQ(canvas.Pixel(28, 0), kGreen);
    EXPECT_EQ(canvas.Pixel(0, 13), kGreen);
}

TEST(CanvasText, EmptyTextDrawsNothingAndKeepsThePosition) {
    QImage image = filled(8, 6, kGreen);
    QtCanvas canvas(image);
    redPenBlueBrush(canvas);
    canvas.TextOut(2, 1, "");
    canvas.LineTo(5, 1);
    EXPECT_EQ(picture(image), (std::vector<std::string>{"........", "..PPP...", "........",
                                                        "........", "........", "........"}));
}

TEST(CanvasText, TextFarOutsideTheImageDrawsNothing) {
    QImage image = filled(8, 6, kGreen);
    const QImage before = image.copy();
    QtCanvas canvas(image);
    canvas.TextOut(INT_MAX, INT_MAX, "12");
    canvas.TextOut(INT_MIN, INT_MIN, longSum());
    canvas.TextOut(INT_MIN, 0, "12");
    canvas.TextOut(0, INT_MIN, "12");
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
    const QString whole = QString::fromLatin1(c.text.data(), qsizetype(c.text.size()));
    for (int shift = 0; shift < 8; ++shift) {
        QImage image = filled(457, 65, kGreen);
        QtCanvas canvas(image);
        canvas.SetBrushStyle(BrushStyle::bsClear);
        canvas.TextOut(c.x + shift, c.y, c.text);
        EXPECT_EQ(image, qtDrawnText(457, 65, c.x + shift, c.y, whole)) << "x + " << shift;
    }
}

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
    canvas.SetBrushColor(kBlue);
    canvas.TextOut(-5000, 20, longSum());
    for (int x = 0; x < 457; ++x) {
        const auto top = canvas.Pixel(x, 20);
        const auto bottom = canvas.Pixel(x, 32);
        ASSERT_TRUE(top == kBlue || top == display::clBlack) << x;
        ASSERT_TRUE(bottom == kBlue || bottom == display::clBlack) << x;
        ASSERT_EQ(canvas.Pixel(x, 19), kGreen) << x;
        ASSERT_EQ(canvas.Pixel(x, 33), kGreen) << x;
    }
}

}  // namespace
