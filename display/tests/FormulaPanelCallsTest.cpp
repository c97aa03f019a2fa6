/*
 * Checks the exact list of canvas calls a formula panel makes for power, product and quotient
 * drawings. A table pairs each drawing lambda with the calls expected for its formula; the loop
 * puts those between the shared clearing and framing lists and compares the whole with what a
 * recording canvas wrote down. No pixels are involved, so the expected coordinates follow from
 * character counts, offsets and factor counts alone. A second test checks directly how the
 * scrolled sum is cut.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/FormulaPanel.h"
#include "display/tests/RecordingCanvas.h"

namespace {

using Calls = std::vector<std::string>;
constexpr auto Th = engine::QuotientKind::Th;
constexpr auto Cth = engine::QuotientKind::Cth;

// No style or pen call belongs here: the fill and the black outline rely on the solid style and
// black pen that a new canvas has and the framing step restores.
const Calls clearing = {"brush FFFFFF", "Rectangle 1 1 456 64"};
// The style turns Clear first, so the rectangles draw outlines only and leave the formula showing.
const Calls framing = {"Clear",
                       "Rectangle 1 1 456 64",
                       "pen FFFFFF",
                       "Rectangle 2 2 455 63",
                       "Rectangle 3 3 454 62",
                       "Rectangle 0 0 457 65",
                       "Solid",
                       "pen 000000"};

struct DrawingCase {
    const char* name;
    std::function<void(display::FormulaPanel&)> draw;
    Calls formula;  // the calls between the clearing and the framing step
};

TEST(FormulaPanelCalls, EveryDrawingIsClearingFormulaFraming) {
    // The product lambdas hold this string by reference, so it has to outlive the table.
    const std::string hundred(100, 'a');
    // Over 2048 the "1" stands at 4 + 7 * 3 / 2 = 14 and the bar ends at 4 + 7 * 4 = 32. The
    // longer text of the two-factor quotients has 15 characters: the th bar ends at 4 + 60 + 15 *
    // 205 / 500 = 70, the cth bar at 4 + 60 + 3 + 2 * 3 = 73, and both get a tail of 4. Offset 75
    // moves the th ends to -5 and -1, while moveTo stays at 4.
    const DrawingCase cases[] = {
        {"power over 2",
         [](auto& p) { p.drawPower("2", "(S)"); },
         {"textOut 4 15 1", "textOut 4 28 2", "moveTo 4 28", "lineTo 11 28", "textOut 11 20 (S)"}},
        {"power over 2048",
         [](auto& p) { p.drawPower("2048", "S"); },
         {"textOut 14 15 1", "textOut 4 28 2048", "moveTo 4 28", "lineTo 32 28",
          "textOut 32 20 S"}},
        {"power over 1", [](auto& p) { p.drawPower("1", "sh(x)"); }, {"textOut 4 20 sh(x)"}},
        {"product at 0",
         [&](auto& p) { p.drawProduct(0, "4", hundred); },
         {"textOut 4 15 1", "textOut 4 28 4", "moveTo 4 28", "lineTo 11 28",
          "textOut 11 20 " + hundred}},
        {"product at 2",
         [&](auto& p) { p.drawProduct(2, "4", hundred); },
         {"textOut 4 20 " + hundred}},
        {"product at 3",
         [&](auto& p) { p.drawProduct(3, "4", hundred); },
         {"textOut 4 20 " + hundred.substr(1)}},
        {"product at 101", [&](auto& p) { p.drawProduct(101, "4", hundred); }, {"textOut 4 20 a"}},
        {"product at 102", [&](auto& p) { p.drawProduct(102, "4", hundred); }, {"textOut 4 20 "}},
        {"th, two factors",
         [](auto& p) { p.drawQuotient(0, "th(x1)+th(x2)", "cth(x1)+cth(x2)", 2, Th); },
         {"textOut 4 15 th(x1)+th(x2)", "textOut 4 28 cth(x1)+cth(x2)", "moveTo 4 28",
          "lineTo 70 28", "lineTo 74 28"}},
        {"cth, two factors",
         [](auto& p) { p.drawQuotient(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 2, Cth); },
         {"textOut 4 15 cth(x1)+cth(x2)", "textOut 4 28 th(x1)+th(x2)", "moveTo 4 28",
          "lineTo 73 28", "lineTo 77 28"}},
        {"cth texts with n 11",
         [](auto& p) { p.drawQuotient(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 11, Cth); },
         {"textOut 4 15 cth(x1)+cth(x2)", "textOut 4 28 th(x1)+th(x2)", "moveTo 4 28",
          "lineTo 87 28", "lineTo 101 28"}},
        {"cth texts with n 3",
         [](auto& p) { p.drawQuotient(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 3, Cth); },
         {"textOut 4 15 cth(x1)+cth(x2)", "textOut 4 28 th(x1)+th(x2)", "moveTo 4 28",
          "lineTo 71 28"}},
        {"cth texts with n 0",
         [](auto& p) { p.drawQuotient(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 0, Cth); },
         {"textOut 4 15 cth(x1)+cth(x2)", "textOut 4 28 th(x1)+th(x2)", "moveTo 4 28",
          "lineTo 67 28"}},
        {"th at offset 75",
         [](auto& p) { p.drawQuotient(75, "th(x1)+th(x2)", "cth(x1)+cth(x2)", 2, Th); },
         {"textOut -71 15 th(x1)+th(x2)", "textOut -71 28 cth(x1)+cth(x2)", "moveTo 4 28",
          "lineTo -5 28", "lineTo -1 28"}},
        {"th, one factor",
         [](auto& p) { p.drawQuotient(0, "th(x1)", "", 1, Th); },
         {"textOut 4 15 th(x1)", "textOut 4 28 ", "moveTo 4 28", "lineTo 4 28"}},
    };
    for (const DrawingCase& c : cases) {
        // A fresh canvas per case starts with an empty call list; it is declared before the panel,
        // which keeps a reference to it.
        RecordingCanvas canvas;
        display::FormulaPanel panel(canvas);
        c.draw(panel);
        Calls expected = clearing;
        expected.insert(expected.end(), c.formula.begin(), c.formula.end());
        expected.insert(expected.end(), framing.begin(), framing.end());
        EXPECT_EQ(canvas.calls, expected) << c.name;
    }
}

// Position 5 hides 5 - 2 = 3 characters, here "(ch", while 0 and 2 hide none. Far past the end the
// result must be empty without reaching substr, which throws when its start exceeds the length.
TEST(FormulaPanelCalls, VisibleSumHidesOneMoreLeadingCharacterPerStep) {
    const std::string sum = "(ch(x1+x2)-ch(x1-x2))";
    EXPECT_EQ(display::FormulaPanel::visibleSum(0, sum), sum);
    EXPECT_EQ(display::FormulaPanel::visibleSum(2, sum), sum);
    EXPECT_EQ(display::FormulaPanel::visibleSum(5, sum), "(x1+x2)-ch(x1-x2))");
    EXPECT_EQ(display::FormulaPanel::visibleSum(1000000, "abc"), "");
}

}  // namespace
