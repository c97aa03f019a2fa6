#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/FormulaPanel.h"
#include "display/tests/RecordingCanvas.h"

namespace {

using Calls = std::vector<std::string>;

const Calls clearing = {"brush FFFFFF", "Rectangle 1 1 456 64"};
const Calls framing = {"bsClear",
                       "Rectangle 1 1 456 64",
                       "pen FFFFFF",
                       "Rectangle 2 2 455 63",
                       "Rectangle 3 3 454 62",
                       "Rectangle 0 0 457 65",
                       "bsSolid",
                       "pen 000000"};

struct DrawingCase {
    const char* name;
    std::function<void(display::FormulaPanel&)> draw;
    Calls formula;  // the calls between the clearing and the framing step
};

TEST(FormulaPanelCalls, EveryDrawingIsClearingFormulaFraming) {
    const std::string hundred(100, 'a');
    const DrawingCase cases[] = {
        {"power over 2",
         [](auto& p) { p.risovanie3("2", "(S)"); },
         {"TextOut 4 15 1", "TextOut 4 28 2", "MoveTo 4 28", "LineTo 11 28", "TextOut 11 20 (S)"}},
        {"power over 2048",
         [](auto& p) { p.risovanie3("2048", "S"); },
         {"TextOut 14 15 1", "TextOut 4 28 2048", "MoveTo 4 28", "LineTo 32 28",
          "TextOut 32 20 S"}},
        {"power over 1", [](auto& p) { p.risovanie3("1", "sh(x)"); }, {"TextOut 4 20 sh(x)"}},
        {"product at 0",
         [&](auto& p) {
             std::string s = hundred;
             p.risovanie1(0, "4", s);
         },
         {"TextOut 4 15 1", "TextOut 4 28 4", "MoveTo 4 28", "LineTo 11 28",
          "TextOut 11 20 " + hundred}},
        {"product at 2",
         [&](auto& p) {
             std::string s = hundred;
             p.risovanie1(2, "4", s);
         },
         {"TextOut 4 20 " + hundred}},
        {"product at 3",
         [&](auto& p) {
             std::string s = hundred;
             p.risovanie1(3, "4", s);
         },
         {"TextOut 4 20 " + hundred.substr(1)}},
        {"product at 101",
         [&](auto& p) {
             std::string s = hundred;
             p.risovanie1(101, "4", s);
         },
         {"TextOut 4 20 a"}},
        {"product at 102",
         [&](auto& p) {
             std::string s = hundred;
             p.risovanie1(102, "4", s);
         },
         {"TextOut 4 20 "}},
        {"th, two factors",
         [](auto& p) { p.risovanie2(0, "th(x1)+th(x2)", "cth(x1)+cth(x2)", 2, 2); },
         {"TextOut 4 15 th(x1)+th(x2)", "TextOut 4 28 cth(x1)+cth(x2)", "MoveTo 4 28",
          "LineTo 70 28", "LineTo 74 28"}},
        {"cth, two factors",
         [](auto& p) { p.risovanie2(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 2, 3); },
         {"TextOut 4 15 cth(x1)+cth(x2)", "TextOut 4 28 th(x1)+th(x2)", "MoveTo 4 28",
          "LineTo 73 28", "LineTo 77 28"}},
        {"cth texts with n 11",
         [](auto& p) { p.risovanie2(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 11, 3); },
         {"TextOut 4 15 cth(x1)+cth(x2)", "TextOut 4 28 th(x1)+th(x2)", "MoveTo 4 28",
          "LineTo 87 28", "LineTo 101 28"}},
        {"cth texts with n 3",
         [](auto& p) { p.risovanie2(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 3, 3); },
         {"TextOut 4 15 cth(x1)+cth(x2)", "TextOut 4 28 th(x1)+th(x2)", "MoveTo 4 28",
          "LineTo 71 28"}},
        {"cth texts with n 0",
         [](auto& p) { p.risovanie2(0, "cth(x1)+cth(x2)", "th(x1)+th(x2)", 0, 3); },
         {"TextOut 4 15 cth(x1)+cth(x2)", "TextOut 4 28 th(x1)+th(x2)", "MoveTo 4 28",
          "LineTo 67 28"}},
        {"th at offset 75",
         [](auto& p) { p.risovanie2(75, "th(x1)+th(x2)", "cth(x1)+cth(x2)", 2, 2); },
         {"TextOut -71 15 th(x1)+th(x2)", "TextOut -71 28 cth(x1)+cth(x2)", "MoveTo 4 28",
          "LineTo -5 28", "LineTo -1 28"}},
        {"th, one factor",
         [](auto& p) { p.risovanie2(0, "th(x1)", "", 1, 2); },
         {"TextOut 4 15 th(x1)", "TextOut 4 28 ", "MoveTo 4 28", "LineTo 4 28"}},
    };
    for (const DrawingCase& c : cases) {
        RecordingCanvas canvas;
        display::FormulaPanel panel(canvas);
        c.draw(panel);
        Calls expected = clearing;
        expected.insert(expected.end(), c.formula.begin(), c.formula.end());
        expected.insert(expected.end(), framing.begin(), framing.end());
        EXPECT_EQ(canvas.calls, expected) << c.name;
    }
}

TEST(FormulaPanelCalls, ProductHandsBackTheVisibleText) {
    RecordingCanvas canvas;
    display::FormulaPanel panel(canvas);
    std::string sum = "(ch(x1+x2)-ch(x1-x2))";
    panel.risovanie1(5, "2", sum);
    EXPECT_EQ(sum, "(x1+x2)-ch(x1-x2))");
    sum = "abc";
    panel.risovanie1(1000000, "2", sum);
    EXPECT_EQ(sum, "");
}

}  // namespace
