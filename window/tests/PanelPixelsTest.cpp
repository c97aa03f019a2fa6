#include <gtest/gtest.h>
#include <QImage>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "display/FormulaPanel.h"
#include "window/QtCanvas.h"
#include "window/tests/Images.h"

namespace {

using display::FormulaPanel;

constexpr int W = FormulaPanel::kWidth;
constexpr int H = FormulaPanel::kHeight;
constexpr display::Color kDirty = 0x00FF00;
constexpr display::Color kRed = 0x0000FF;

// A text drawn alone with the canvas's own text drawing, its cell at (0, 0) on a green
// image: the cell is what is not green.
QImage textAlone(const std::string& text) {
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

QImage expectedInside(const std::vector<Layer>& layers) {
    QImage expected = filled(W, H, display::kWhite);
    for (const Layer& layer : layers) {
        if (const auto* t = std::get_if<Text>(&layer)) {
            const QImage alone = textAlone(t->text);
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x) {
                    if (expected.valid(t->x + x, t->y + y) &&
                        QtCanvas::fromQRgb(alone.pixel(x, y)) != kDirty) {
                        expected.setPixel(t->x + x, t->y + y, alone.pixel(x, y));
                    }
                }
            }
        } else {
            const Bar& bar = std::get<Bar>(layer);
            for (int x = std::max(bar.from, 0); x <= std::min(bar.to, W - 1); ++x) {
                expected.setPixel(x, 28, QtCanvas::toQRgb(display::kBlack));
            }
        }
    }
    return expected;
}

// Ring r is the set of pixels at distance r from the raster's border.
int ringOf(int x, int y) {
    return std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
}

void expectFrame(const QtCanvas& canvas) {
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
    canvas.rectangle(100, 40, 110, 50);
    EXPECT_EQ(canvas.pixel(100, 40), display::kBlack);
    EXPECT_EQ(canvas.pixel(109, 49), display::kBlack);
    EXPECT_EQ(canvas.pixel(101, 41), display::kWhite);
    EXPECT_EQ(canvas.pixel(108, 48), display::kWhite);
}

// A sum of 100 characters whose every shortening shows on the panel.
std::string sum100() {
    std::string s;
    for (int i = 0; s.size() < 100; ++i) {
        s += "(sh(x" + std::to_string(i % 10) + "+x" + std::to_string(i % 7) + "))";
    }
    s.resize(100);
    return s;
}

const std::string kThN = "th(x1)+th(x2)";
const std::string kCthN = "cth(x1)+cth(x2)";

struct PanelCase {
    const char* name;
    std::function<void(FormulaPanel&)> draw;
    std::vector<Layer> inside;
};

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

std::vector<Layer> fraction(int oneX, const std::string& C, int barTo, const std::string& S) {
    return {Text{oneX, 15, "1"}, Text{4, 28, C}, Bar{4, barTo}, Text{barTo + 1, 20, S}};
}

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
    expectInside(image, expectedInside({}));
    expectStateBetweenDrawings(canvas);
}

// Texts begin where the layout puts them: the first inked column of a text's rows is the
// text's x plus the left bearing of its first glyph.
int firstInkColumn(const QImage& image, int fromX, int top, int bottom) {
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
        ASSERT_GE(b, 0);
        EXPECT_EQ(firstInkColumn(image, c.fromX, c.top, c.bottom), c.x + b);
    }
}

}  // namespace
