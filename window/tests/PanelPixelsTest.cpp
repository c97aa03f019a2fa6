/*
 * Draws formulas with a FormulaPanel on images in memory and checks the pixels. At ratio 1 the
 * expected inside is composed layer by layer from bars and from texts drawn alone, while the four
 * outer rings are checked apart. At higher ratios the tests check where rings, bars and text edges
 * land in device pixels. product(), quotient() and power() wrap a drawing in a function, so the
 * same drawings serve the case tables and the dense images. Images start out green wherever an
 * unpainted pixel has to show.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "display/FormulaPanel.h"
#include "engine/Quotient.h"
#include "window/QtCanvas.h"
#include "window/tests/Images.h"

namespace {

using display::FormulaPanel;

constexpr int W = FormulaPanel::kWidth;
constexpr int H = FormulaPanel::kHeight;
// The expected pictures hold neither this green nor the red below, so either colour left over
// marks a pixel that was not painted.
constexpr display::Color kDirty = 0x00FF00;
constexpr display::Color kRed = 0x0000FF;

// A text drawn alone with the canvas's own text drawing, its cell at (0, 0) on a green
// image: the cell is what is not green.
QImage textAlone(const std::string& text) {
    // A text cell is 13 rows high; a text wider than 1200 pixels would be cut.
    QImage image = filled(1200, 13, kDirty);
    QtCanvas canvas(image);
    canvas.textOut(0, 0, text);
    return image;
}

// What a drawing is expected to leave inside the frame, in drawing order.
struct Text {
    int x;
    int y;
    std::string text;
};
struct Bar {  // on row 28, both ends included
    int from;
    int to;
};
using Layer = std::variant<Text, Bar>;

// Paints the layers in order, so a later one covers an earlier one. This matters on row 28, where
// the cell of the denominator and the bar meet.
QImage expectedInside(const std::vector<Layer>& layers) {
    QImage expected = filled(W, H, display::kWhite);
    for (const Layer& layer : layers) {
        if (const auto* t = std::get_if<Text>(&layer)) {
            const QImage alone = textAlone(t->text);
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x) {
                    // Copies all but the green, the white background of the cell included, because
                    // a text blanks what lies under its cell. valid() drops the part outside the
                    // panel, as for a text that starts at x = -33.
                    if (expected.valid(t->x + x, t->y + y) &&
                        QtCanvas::fromQRgb(alone.pixel(x, y)) != kDirty) {
                        expected.setPixel(t->x + x, t->y + y, alone.pixel(x, y));
                    }
                }
            }
        } else {
            const Bar& bar = std::get<Bar>(layer);
            // Cut to the image; a bar whose end lies before its start draws nothing.
            for (int x = std::max(bar.from, 0); x <= std::min(bar.to, W - 1); ++x) {
                expected.setPixel(x, 28, QtCanvas::toQRgb(display::kBlack));
            }
        }
    }
    return expected;
}

// Ring r is the set of pixels at distance r from the raster's border.
int ringOf(int x, int y) {
    // The distance to the nearest of the four edges: (0, 0) is in ring 0 and (5, 2) in ring 2.
    return std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
}

void expectFrame(const QtCanvas& canvas) {
    // From the outside in: one white ring, the black frame, two white rings. The field begins at
    // distance 4.
    const display::Color ringColour[] = {display::kWhite, display::kBlack, display::kWhite,
                                         display::kWhite};
    int wrong[4] = {0, 0, 0, 0};
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int ring = ringOf(x, y);
            if (ring < 4 && canvas.pixel(x, y) != ringColour[ring]) {
                ++wrong[ring];
            }
        }
    }
    for (int ring = 0; ring < 4; ++ring) {
        EXPECT_EQ(wrong[ring], 0) << "pixels of the wrong colour in ring " << ring;
    }
}

void expectInside(const QImage& image, const QImage& expected) {
    int wrong = 0;
    QString first;
    for (int y = 4; y < H - 4; ++y) {
        for (int x = 4; x < W - 4; ++x) {
            // The count goes up only for a pixel that differs, since && stops before it otherwise,
            // so first keeps the earliest difference in reading order.
            if (image.pixel(x, y) != expected.pixel(x, y) && wrong++ == 0) {
                first = QStringLiteral("first at (%1, %2)").arg(x).arg(y);
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels differ inside the frame, " << first.toStdString();
}

// Between drawings the pen is black and the brush white and solid: a rectangle over red
// pixels gets a black outline and a white inside.
void expectStateBetweenDrawings(QtCanvas& canvas) {
    for (int y = 40; y < 50; ++y) {
        for (int x = 100; x < 110; ++x) {
            canvas.setPixel(x, y, kRed);
        }
    }
    // The right and bottom edges are exclusive, so (109, 49) is the last corner of the outline.
    // With a hollow brush the red would stay visible at the two inner points.
    canvas.rectangle(100, 40, 110, 50);
    EXPECT_EQ(canvas.pixel(100, 40), display::kBlack);
    EXPECT_EQ(canvas.pixel(109, 49), display::kBlack);
    EXPECT_EQ(canvas.pixel(101, 41), display::kWhite);
    EXPECT_EQ(canvas.pixel(108, 48), display::kWhite);
}

// A sum of 100 characters whose every shortening shows on the panel.
std::string sum100() {
    std::string s;
    // A piece has 11 characters and its digits differ from those of its neighbours. Ten pieces
    // make 110 characters, and the last one is cut to reach 100.
    for (int i = 0; s.size() < 100; ++i) {
        s += "(sh(x" + std::to_string(i % 10) + "+x" + std::to_string(i % 7) + "))";
    }
    s.resize(100);
    return s;
}

const std::string kThN = "th(x1)+th(x2)";
const std::string kCthN = "cth(x1)+cth(x2)";

struct PanelCase {
    // Also becomes the name of the test, so GoogleTest needs it to be unique in its suite and free
    // of spaces and punctuation.
    const char* name;
    std::function<void(FormulaPanel&)> draw;
    std::vector<Layer> inside;
};

// The arguments are captured by value, because the function runs after the expressions that made
// the table are gone. Besides drawing, it checks that visibleSum() gives the text the table
// expects on the panel.
std::function<void(FormulaPanel&)> product(int P, std::string C, std::string S,
                                           std::string visible) {
    return [=](FormulaPanel& panel) {
        panel.drawProduct(P, C, S);
        EXPECT_EQ(FormulaPanel::visibleSum(P, S), visible);
    };
}

std::function<void(FormulaPanel&)> quotient(int O, std::string N, std::string D, long long n,
                                            engine::QuotientKind kind) {
    return [=](FormulaPanel& panel) { panel.drawQuotient(O, N, D, n, kind); };
}

std::function<void(FormulaPanel&)> power(std::string C, std::string S) {
    return [=](FormulaPanel& panel) { panel.drawPower(C, S); };
}

// The layers of a fraction followed by the sum. The bar takes 7 columns for each digit from column
// 4 on: 4 to 10 for "2", 4 to 31 for "1024", and none for an empty coefficient, where barTo is 3.
// The coefficient stands before the bar because both touch row 28.
std::vector<Layer> fraction(int oneX, const std::string& C, int barTo, const std::string& S) {
    return {Text{oneX, 15, "1"}, Text{4, 28, C}, Bar{4, barTo}, Text{barTo + 1, 20, S}};
}

// GoogleTest finds this through the namespace of PanelCase; without it a message would show the
// bytes of the struct.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelDrawing : public ::testing::TestWithParam<PanelCase> {};

// Every drawing starts from a panel that is green all over: the drawing must repaint
// every pixel.
TEST_P(PanelDrawing, LeavesTheFormulaInsideTheFrame) {
    QImage image = filled(W, H, kDirty);
    QtCanvas canvas(image);
    FormulaPanel panel(canvas);
    GetParam().draw(panel);
    expectFrame(canvas);
    expectInside(image, expectedInside(GetParam().inside));
    // Has to come last, as it draws on the same image that the checks above read.
    expectStateBetweenDrawings(canvas);
}

const std::string S = sum100();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Power, PanelDrawing, ::testing::Values(
    PanelCase{"CoefficientOfOneDigit", power("2", "(sh(3x)-3sh(x))"),
              fraction(4, "2", 10, "(sh(3x)-3sh(x))")},
    PanelCase{"CoefficientOfFourDigits", power("1024", "(sh(x1+x2))"),
              fraction(14, "1024", 31, "(sh(x1+x2))")},
    PanelCase{"TwelfthPower", power("2048", "(ch(12x)+12ch(10x)+66ch(8x))"),
              fraction(14, "2048", 31, "(ch(12x)+12ch(10x)+66ch(8x))")},
    PanelCase{"CoefficientOneShowsTheSumAlone", power("1", "sh(x)"), {Text{4, 20, "sh(x)"}}},
    PanelCase{"SumRunningOffTheRightEdge", power("2", S), fraction(4, "2", 10, S)}
), [](const auto& info) { return std::string(info.param.name); });

// Positions up to 1 show the fraction and the whole sum, 2 the sum alone, and from there each step
// drops one character: 50 starts at character 48, 101 shows only the last of the 100 and 102
// nothing. At INT_MIN a plain subtraction of 2 would overflow. A coefficient of "1" leaves the
// fraction out even at position 0.
INSTANTIATE_TEST_SUITE_P(Product, PanelDrawing, ::testing::Values(
    PanelCase{"Position0", product(0, "4", S, S), fraction(4, "4", 10, S)},
    PanelCase{"Position1", product(1, "4", S, S), fraction(4, "4", 10, S)},
    PanelCase{"NegativePosition", product(-5, "4", S, S), fraction(4, "4", 10, S)},
    PanelCase{"LowestPosition", product(INT_MIN, "4", S, S), fraction(4, "4", 10, S)},
    PanelCase{"Position2", product(2, "4", S, S), {Text{4, 20, S}}},
    PanelCase{"Position3", product(3, "4", S, S.substr(1)), {Text{4, 20, S.substr(1)}}},
    PanelCase{"Position50", product(50, "4", S, S.substr(48)), {Text{4, 20, S.substr(48)}}},
    PanelCase{"Position100", product(100, "4", S, S.substr(98)), {Text{4, 20, S.substr(98)}}},
    PanelCase{"Position101", product(101, "4", S, S.substr(99)), {Text{4, 20, S.substr(99)}}},
    PanelCase{"Position102", product(102, "4", S, ""), {}},
    PanelCase{"HighestPosition", product(INT_MAX, "4", S, ""), {}},
    PanelCase{"CoefficientOne", product(0, "1", "sh(x1)", "sh(x1)"), {Text{4, 20, "sh(x1)"}}},
    PanelCase{"EmptyCoefficient", product(0, "", "sh(x1)", "sh(x1)"),
              fraction(1, "", 3, "sh(x1)")}
), [](const auto& info) { return std::string(info.param.name); });

// The bar's length follows the count passed in and not the texts: the same cth texts get a bar
// ending at 76 for 2, 70 for 3, 100 for 11 and 66 for 0. An offset moves the texts and the bar's
// end to the left but not its start at column 4, so 37 gives texts at -33 and an end at 73 - 37 =
// 36. The last case has a count beyond 32 bits and an offset that cannot be negated in an int.
INSTANTIATE_TEST_SUITE_P(Quotient, PanelDrawing, ::testing::Values(
    PanelCase{"ThOfTwo", quotient(0, kThN, kCthN, 2, engine::QuotientKind::Th),
              {Text{4, 15, kThN}, Text{4, 28, kCthN}, Bar{4, 73}}},
    PanelCase{"CthOfTwo", quotient(0, kCthN, kThN, 2, engine::QuotientKind::Cth),
              {Text{4, 15, kCthN}, Text{4, 28, kThN}, Bar{4, 76}}},
    PanelCase{"ThOfOneHasNoBar", quotient(0, "th(x1)", "", 1, engine::QuotientKind::Th),
              {Text{4, 15, "th(x1)"}}},
    PanelCase{"CthOfTwoRedrawnWithEleven", quotient(0, kCthN, kThN, 11, engine::QuotientKind::Cth),
              {Text{4, 15, kCthN}, Text{4, 28, kThN}, Bar{4, 100}}},
    PanelCase{"CthOfTwoRedrawnWithThree", quotient(0, kCthN, kThN, 3, engine::QuotientKind::Cth),
              {Text{4, 15, kCthN}, Text{4, 28, kThN}, Bar{4, 70}}},
    PanelCase{"CthOfTwoRedrawnWithEmptyField", quotient(0, kCthN, kThN, 0, engine::QuotientKind::Cth),
              {Text{4, 15, kCthN}, Text{4, 28, kThN}, Bar{4, 66}}},
    PanelCase{"ThOfTwoRedrawnWithEleven", quotient(0, kThN, kCthN, 11, engine::QuotientKind::Th),
              {Text{4, 15, kThN}, Text{4, 28, kCthN}, Bar{4, 83}}},
    PanelCase{"ThShiftedBy37", quotient(37, kThN, kCthN, 2, engine::QuotientKind::Th),
              {Text{-33, 15, kThN}, Text{-33, 28, kCthN}, Bar{4, 36}}},
    // The bar runs leftwards from the margin; only its first pixel is inside the frame.
    PanelCase{"ThShiftedBy75", quotient(75, kThN, kCthN, 2, engine::QuotientKind::Th),
              {Text{-71, 15, kThN}, Text{-71, 28, kCthN}, Bar{4, 4}}},
    PanelCase{"HugeOffsetAndCount", quotient(INT_MIN, kCthN, kThN, 4'000'000'000LL,
                                             engine::QuotientKind::Cth),
              {Bar{4, W}}}
), [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PanelClearing, WhiteFieldInABlackFrameOnTheNewPanel) {
    QImage image = filled(W, H, display::kWhite);
    QtCanvas canvas(image);
    FormulaPanel(canvas).clear();
    expectFrame(canvas);
    // No layers stand for a plain white field.
    expectInside(image, expectedInside({}));
    expectStateBetweenDrawings(canvas);
}

// Texts begin where the layout puts them: the first inked column of a text's rows is the
// text's x plus the left bearing of its first glyph.
int firstInkColumn(const QImage& image, int fromX, int top, int bottom) {
    // Green counts as no ink, so the search works on a text drawn alone as well as on a panel. It
    // stops before the last four columns, where the frame would be taken for ink, and gives -1 if
    // it finds none.
    for (int x = fromX; x < W - 4; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const auto color = QtCanvas::fromQRgb(image.pixel(x, y));
            if (color != display::kWhite && color != kDirty) {
                return x;
            }
        }
    }
    return -1;
}

// The first character alone decides where the ink of a text begins, so the rest is not drawn. Rows
// 0 to 12 are its whole cell.
int bearing(const std::string& text) {
    return firstInkColumn(textAlone(text.substr(0, 1)), 0, 0, 12);
}

TEST(PanelText, FirstInkedColumnOfEveryText) {
    struct Case {
        const char* what;
        std::function<void(FormulaPanel&)> draw;
        int top;  // rows top..bottom, searched from column fromX on
        int bottom;
        int fromX;
        int x;  // where the text starts
        std::string text;
    };
    // The "1" is searched on rows 15 to 19 only, because the cell of the sum begins at row 20. Its
    // own cell starts at column 4 or 14 and is 7 wide, hence the searches for the sum from column
    // 11 or 21.
    const std::string sum = "(sh(x))";
    // The coefficient's rows start below the bar; the sum's are searched above it and
    // right of the "1".
    const Case cases[] = {
        {"1 over 2", power("2", sum), 15, 19, 4, 4, "1"},
        {"2", power("2", sum), 29, 40, 4, 4, "2"},
        {"sum after 2", power("2", sum), 20, 27, 11, 11, sum},
        {"1 over 1024", power("1024", sum), 15, 19, 4, 14, "1"},
        {"1024", power("1024", sum), 29, 40, 4, 4, "1024"},
        {"sum after 1024", power("1024", sum), 20, 27, 21, 32, sum},
        {"1 over 2048", power("2048", sum), 15, 19, 4, 14, "1"},
        {"sum after 2048", power("2048", sum), 20, 27, 21, 32, sum},
        {"sum alone", power("1", sum), 4, 60, 4, 4, sum},
        {"sum at position 2", product(2, "4", sum, sum), 4, 60, 4, 4, sum},
        {"numerator", quotient(0, kThN, kCthN, 2, engine::QuotientKind::Th), 15, 27, 4, 4, kThN},
        {"denominator", quotient(0, kThN, kCthN, 2, engine::QuotientKind::Th), 29, 40, 4, 4, kCthN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage image = filled(W, H, display::kWhite);
        QtCanvas canvas(image);
        FormulaPanel panel(canvas);
        c.draw(panel);
        const int b = bearing(c.text);
        // A glyph without ink would otherwise put -1 into the comparison below and make the layout
        // look wrong.
        ASSERT_GE(b, 0);
        EXPECT_EQ(firstInkColumn(image, c.fromX, c.top, c.bottom), c.x + b);
    }
}

// The panels on dense screens. The image holds the panel at the ratio; the layout's
// numbers fix where each ring and bar must land in device pixels.

QImage panelImage(qreal ratio) {
    // Rounded, as the panel's size times a ratio need not be whole. The ratio is set here, before
    // a canvas is built on the image.
    QImage image = filled(std::lround(W * ratio), std::lround(H * ratio), kDirty);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Starts from the green image, so device pixels that the drawing misses can still be recognised in
// the result.
QImage drawnAt(qreal ratio, const std::function<void(FormulaPanel&)>& draw) {
    QImage image = panelImage(ratio);
    QtCanvas canvas(image);
    FormulaPanel panel(canvas);
    draw(panel);
    return image;
}

display::Color colourAt(const QImage& image, int x, int y) {
    return QtCanvas::fromQRgb(image.pixel(x, y));
}

// These texts come from the engine, while the case tables above spell theirs out.
const engine::Quotient kThOfTwo = engine::quotient(engine::QuotientKind::Th, 2);
const engine::Quotient kCthOfTwo = engine::quotient(engine::QuotientKind::Cth, 2);

TEST(PanelAtRatioTwo, RingsFieldAndBarsOnTheirDevicePixels) {
    struct Case {
        const char* what;
        std::function<void(FormulaPanel&)> draw;
        int barTo;  // last logical column of the bar on row 28
    };
    const Case cases[] = {
        {"th", quotient(0, kThOfTwo.numerator, kThOfTwo.denominator, 2, engine::QuotientKind::Th),
         73},
        {"cth",
         quotient(0, kCthOfTwo.numerator, kCthOfTwo.denominator, 2, engine::QuotientKind::Cth), 76},
        {"power over 1024", power("1024", "(sh(x1+x2))"), 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = drawnAt(2, c.draw);
        ASSERT_EQ(image.size(), QSize(2 * W, 2 * H));
        const display::Color ringColour[] = {display::kWhite, display::kBlack, display::kWhite,
                                             display::kWhite};
        int wrongRing = 0;
        int dirty = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A logical pixel is a block of 2 by 2 device pixels, so halving both coordinates
                // leads to its ring.
                const int ring = ringOf(x / 2, y / 2);
                const auto colour = colourAt(image, x, y);
                wrongRing += ring < 4 && colour != ringColour[ring];
                dirty += colour == kDirty;
            }
        }
        EXPECT_EQ(wrongRing, 0);
        EXPECT_EQ(dirty, 0) << "pixels the drawing left unpainted";
        // The bar: device rows 56 and 57 from device column 8 to the end of its last column.
        for (int x = 8; x < 2 * (c.barTo + 1); ++x) {
            ASSERT_EQ(colourAt(image, x, 56), display::kBlack) << x;
            ASSERT_EQ(colourAt(image, x, 57), display::kBlack) << x;
        }
        EXPECT_NE(colourAt(image, 2 * (c.barTo + 1), 56), display::kBlack);
        EXPECT_NE(colourAt(image, 2 * (c.barTo + 1), 57), display::kBlack);
    }
}

// A text rendered at 22 pixels has edges on odd device pixels; the 11-pixel text repeated
// twice would not.
TEST(PanelAtRatioTwo, TextIsRenderedAtTheDeviceResolutionNotRepeated) {
    // Position 2 shows the sum without a fraction, so no bar adds to the blocks counted below.
    const QImage image = drawnAt(2, product(2, "4", S, S));
    int mixedBlocks = 0;
    int inkedBlocks = 0;
    // Starts at the corner of the field, 8 device pixels in, and goes on by 2, so each block is
    // exactly one logical pixel. If the 11-pixel text were doubled, each block would have one
    // colour and mixedBlocks would stay 0.
    for (int y = 8; y + 1 < image.height() - 8; y += 2) {
        for (int x = 8; x + 1 < image.width() - 8; x += 2) {
            const QRgb a = image.pixel(x, y);
            const bool same = a == image.pixel(x + 1, y) && a == image.pixel(x, y + 1) &&
                              a == image.pixel(x + 1, y + 1);
            mixedBlocks += !same;
            inkedBlocks += !same || QtCanvas::fromQRgb(a) == display::kBlack;
        }
    }
    // The first bound makes sure that there is enough text to judge; the second asks for an edge
    // inside more than a quarter of the inked blocks.
    EXPECT_GT(inkedBlocks, 500);
    EXPECT_GT(mixedBlocks, inkedBlocks / 4);
}

// Every quotient text of two factors ends inside its bar, which runs from the margin to
// column 73 (th) or 76 (cth): at ratio 1 and, in device pixels, at the dense ratios.
TEST(PanelQuotient, EveryTextEndsInsideItsBar) {
    struct Case {
        const char* what;
        engine::QuotientKind kind;
        int barTo;
    };
    const Case cases[] = {{"th", engine::QuotientKind::Th, 73},
                          {"cth", engine::QuotientKind::Cth, 76}};
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at ratio " + std::to_string(ratio));
            const engine::Quotient q = engine::quotient(c.kind, 2);
            const QImage image = drawnAt(ratio, quotient(0, q.numerator, q.denominator, 2, c.kind));
            // The numerator's rows lie above the bar's row, the denominator's below it.
            const auto inked = [&](int fromRow, int toRow) {
                // Finds the first and last column with a dark pixel in the given rows, or -1 twice
                // if there is none. Starting just inside the black ring also catches a text that
                // begins too far left, and stopping at half the width keeps the right side of the
                // frame out.
                int first = -1;
                int last = -1;
                // From the white ring inside the black one.
                for (int x = static_cast<int>(std::floor(2 * ratio + 0.5)); x < image.width() / 2;
                     ++x) {
                    for (int y = fromRow; y < toRow; ++y) {
                        // The pale part of a smoothed edge does not count as ink.
                        if (qGray(image.pixel(x, y)) < 128) {
                            first = first < 0 ? x : first;
                            last = x;
                            break;
                        }
                    }
                }
                return std::pair{first, last};
            };
            // Logical edges are rounded to the nearest device pixel. At 1.5 the bar covers rows 42
            // and 43 and, for th, columns 6 to 110.
            const int barRow = static_cast<int>(std::floor(28 * ratio + 0.5));
            const int barRowEnd = static_cast<int>(std::floor(29 * ratio + 0.5));
            const int barStart = static_cast<int>(std::floor(4 * ratio + 0.5));
            const int barEnd = static_cast<int>(std::floor((c.barTo + 1) * ratio + 0.5)) - 1;
            const auto numerator = inked(static_cast<int>(std::floor(15 * ratio + 0.5)), barRow);
            const auto denominator =
                inked(barRowEnd, static_cast<int>(std::floor(41 * ratio + 0.5)));
            EXPECT_GE(numerator.first, barStart);
            EXPECT_GE(denominator.first, barStart);
            // Keeps the test from passing with a text much shorter than its bar.
            EXPECT_GT(numerator.second, barEnd - 20 * ratio);
            EXPECT_LE(numerator.second, barEnd);
            EXPECT_LE(denominator.second, barEnd);
            for (int x = barStart; x <= barEnd; ++x) {
                ASSERT_EQ(colourAt(image, x, barRow), display::kBlack) << x;
            }
        }
    }
}

// At fractional ratios a logical pixel covers one or two device pixels. Whatever each
// covers, a ring is equally thick on its four sides, the margins around it stay white
// however the texts run under them, and every bar on the bar row is equally thick.
TEST(PanelAtFractionalRatios, RingsAndBarsEquallyThick) {
    const std::vector<std::pair<const char*, std::function<void(FormulaPanel&)>>> drawings = {
        {"th shifted under the left margin",
         quotient(37, kThOfTwo.numerator, kThOfTwo.denominator, 2, engine::QuotientKind::Th)},
        {"cth",
         quotient(0, kCthOfTwo.numerator, kCthOfTwo.denominator, 2, engine::QuotientKind::Cth)},
        {"product running off the right edge", product(2, "4", S, S)},
        {"power over 2", power("2", S)},
        {"power over 1024", power("1024", "(sh(x1+x2))")},
    };
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        // Collected anew for each ratio: thickness may differ between ratios, but not between the
        // drawings at one ratio.
        std::vector<int> barThickness;
        std::string ringPattern;
        for (const auto& [what, draw] : drawings) {
            SCOPED_TRACE(std::string(what) + " at ratio " + std::to_string(ratio));
            const QImage image = drawnAt(ratio, draw);
            const int w = image.width();
            const int h = image.height();
            // The margin is the layout's 4 columns and rows, 4 x ratio device pixels.
            const int margin = static_cast<int>(4 * ratio);
            // The products are exact, 5, 6 and 7 for the three ratios. A ratio that is not a
            // multiple of a quarter would stop here.
            ASSERT_EQ(margin, 4 * ratio);
            // Reading inward from each edge: white, black, white, then the field.
            const auto band = [&](int x, int y, int dx, int dy) {
                // Spells the pixels from an edge inwards, K for black, W for white and ? for
                // another colour; (dx, dy) has to point into the panel.
                std::string s;
                for (int i = 0; i < margin; ++i) {
                    const auto colour = colourAt(image, x + i * dx, y + i * dy);
                    s += colour == display::kBlack ? 'K' : colour == display::kWhite ? 'W' : '?';
                }
                return s;
            };
            // Collects the rows and columns between the corners, read from both ends. In the
            // corners a run would follow a ring instead of crossing it, so they are left out. A
            // single string in the set means that the four sides agree.
            std::set<std::string> bands;
            for (int y = margin; y < h - margin; ++y) {
                bands.insert(band(0, y, 1, 0));
                bands.insert(band(w - 1, y, -1, 0));
            }
            for (int x = margin; x < w - margin; ++x) {
                bands.insert(band(x, 0, 0, 1));
                bands.insert(band(x, h - 1, 0, -1));
            }
            ASSERT_EQ(bands.size(), 1u) << *bands.begin() << " and " << *bands.rbegin();
            const std::string pattern = *bands.begin();
            const auto k0 = pattern.find('K');
            const auto k1 = pattern.rfind('K');
            ASSERT_NE(k0, std::string::npos);
            EXPECT_GT(k0, 0u);
            // There is no gap between the first and the last black pixel, so the ring is one
            // stretch.
            EXPECT_EQ(pattern.substr(k0, k1 - k0 + 1), std::string(k1 - k0 + 1, 'K'));
            EXPECT_LT(k1 + 1, pattern.size());
            // The first drawing sets the pattern that the others at this ratio have to repeat.
            if (ringPattern.empty()) {
                ringPattern = pattern;
            }
            EXPECT_EQ(pattern, ringPattern);

            // The bar's thickness, in a column of its last logical pixel but one, where no
            // text reaches below or above it.
            if (std::string(what).rfind("product", 0) == 0) {
                continue;
            }
            // The last logical column of the bar, chosen by the drawing's name, so a renamed
            // drawing needs its name changed here too. The 36 belongs to the shifted th, whose bar
            // ends 37 columns before 73.
            const int barTo = std::string(what) == "power over 2"      ? 10
                              : std::string(what) == "power over 1024" ? 31
                              : std::string(what) == "cth"             ? 76
                                                                       : 36;
            // Aims at the middle of logical column barTo - 1 and of row 28: at 1.5 with barTo 36
            // this is device column 53 and row 42.
            const int column = static_cast<int>(std::floor((barTo - 0.5) * ratio));
            const int middle = static_cast<int>(28.5 * ratio);
            // The two walks below start from this pixel; if it were not black, they would measure
            // something other than the bar.
            ASSERT_EQ(colourAt(image, column, middle), display::kBlack);
            int top = middle;
            int bottom = middle;
            while (colourAt(image, column, top - 1) == display::kBlack) {
                --top;
            }
            while (colourAt(image, column, bottom + 1) == display::kBlack) {
                ++bottom;
            }
            barThickness.push_back(bottom - top + 1);
        }
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        // front() below needs at least one entry.
        ASSERT_FALSE(barThickness.empty());
        for (const int t : barThickness) {
            EXPECT_EQ(t, barThickness.front());
            EXPECT_GE(t, 1);
            EXPECT_LE(t, 2);
        }
    }
}

}  // namespace
