/*
 * Enters exponents, clicks the sh and ch power buttons and checks the result in three places: the
 * stored formula, the record of drawings and the picture on the lower panel. The upper panel must
 * keep its own formula meanwhile, which is checked by scrolling after a power. Taking the drawings
 * also empties their record, so the tests do it before a step whose drawings they want to judge
 * alone.
 */
#include <QLineEdit>
#include <QTest>
#include <string>
#include "window/UnitStepScrollBar.h"

#include "window/CommandButton.h"
#include "window/tests/WindowFixture.h"

namespace {

// The same formula is expected in two spellings. It is stored with sin and cos and without outer
// parentheses, and drawn with sh and ch, a sum in parentheses. The coefficient is the divisor: sh
// squared is (ch(2x)-1) over 2.
struct PowerCase {
    bool ch;
    const char* exponent;
    const char* coefficient;
    std::string drawn;
    std::string stored;
};

// The coefficient is 2 to the power of the exponent less one: 8 for 4, 1024 for 11, 2048 for 12.
// Even exponents leave a constant term, for example 462 for 12, which is half of the middle
// binomial coefficient 924. The $C row expects the same as the row for 12, since the field also
// takes hexadecimal.
const PowerCase kPowers[] = {
    {false, "1", "1", "sh(x)", "sin(x)"},
    {false, "2", "2", "(ch(2x)-1)", "cos(2x)-1"},
    {false, "3", "4", "(sh(3x)-3sh(x))", "sin(3x)-3sin(x)"},
    {false, "4", "8", "(ch(4x)-4ch(2x)+3)", "cos(4x)-4cos(2x)+3"},
    {true, "1", "1", "ch(x)", "cos(x)"},
    {true, "2", "2", "(1+ch(2x))", "1+cos(2x)"},
    {true, "3", "4", "(3ch(x)+ch(3x))", "3cos(x)+cos(3x)"},
    {true, "4", "8", "(4ch(2x)+3+ch(4x))", "4cos(2x)+3+cos(4x)"},
    {true, "11", "1024", "(11ch(9x)+55ch(7x)+165ch(5x)+330ch(3x)+462ch(x)+ch(11x))",
     "11cos(9x)+55cos(7x)+165cos(5x)+330cos(3x)+462cos(x)+cos(11x)"},
    {false, "12", "2048", "(ch(12x)-12ch(10x)+66ch(8x)-220ch(6x)+495ch(4x)-792ch(2x)+462)",
     "cos(12x)-12cos(10x)+66cos(8x)-220cos(6x)+495cos(4x)-792cos(2x)+462"},
    {false, "$C", "2048", "(ch(12x)-12ch(10x)+66ch(8x)-220ch(6x)+495ch(4x)-792ch(2x)+462)",
     "cos(12x)-12cos(10x)+66cos(8x)-220cos(6x)+495cos(4x)-792cos(2x)+462"},
};

}  // namespace

TEST_F(WindowTest, PowerIsReducedKeptAndDrawnOnTheLowerPanel) {
    for (const PowerCase& c : kPowers) {
        SCOPED_TRACE(std::string(c.ch ? "ch " : "sh ") + c.exponent);
        paste(form->widgets().exponentField, c.exponent);
        click(c.ch ? form->widgets().chPowerButton : form->widgets().shPowerButton);
        EXPECT_EQ(lowerInternal(), c.stored);
        EXPECT_EQ(form->commands().powerMode(), PowerMode::Off);
        // Taking the record in each pass keeps the count at one drawing per click; left in place,
        // the drawings would add up over the rows.
        const auto made = takeDrawings();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].coefficient, c.coefficient);
        EXPECT_EQ(made[0].text, c.drawn);
        EXPECT_EQ(lower(), powerPanel(c.coefficient, c.drawn));
    }
    // None of them touched the upper panel or its kind.
    EXPECT_EQ(form->commands().panelKind(), PanelKind::None);
    EXPECT_EQ(upper(), blankPanel());
    // With no product or quotient on the upper panel, a step of the bar has nothing to redraw,
    // even though powers were drawn below.
    form->widgets().formulaScrollBar->setFocus();
    step(+1);
    EXPECT_TRUE(takeDrawings().empty());
}

TEST_F(WindowTest, ExponentFieldKeepsTheExponentBetweenOneAndTwelve) {
    // Numbers outside the range go to the nearer end, 13 to 12 and -3 to 1, and text without a
    // number becomes 1. Within the range the text stays as entered: $C is 12 and is not rewritten,
    // while $D is 13 and becomes 12. An empty field stays empty.
    const struct {
        const char* entered;
        const char* kept;
    } cases[] = {
        {"13", "12"}, {"100", "12"}, {"0", "1"},   {"-3", "1"},  {"-", "1"},   {" ", "1"},
        {"abc", "1"}, {"", ""},      {"$C", "$C"}, {"$D", "12"}, {"5x", "5x"}, {"12", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        // Each row starts from 7, so a kept value cannot be left over from the row before.
        paste(form->widgets().exponentField, "7");
        paste(form->widgets().exponentField, QString::fromLatin1(c.entered));
        EXPECT_EQ(form->widgets().exponentField->text(), QString::fromLatin1(c.kept));
    }
    empty(form->widgets().exponentField);
    // A Cyrillic letter has no key code of its own here, so it is sent as an unknown key that
    // carries the letter as its text. As the first character in an empty field it must also end up
    // as 1.
    QTest::sendKeyEvent(QTest::Click, form->widgets().exponentField, Qt::Key_unknown,
                        QString(QChar(0x431)), Qt::NoModifier);
    EXPECT_EQ(form->widgets().exponentField->text(), "1");
    // Editing the field draws nothing; that is left to the buttons.
    EXPECT_TRUE(drawings.empty());
}

// A power command leaves the upper panel's formula alone: a later scroll redraws the
// product or quotient the panel shows, never the power.
TEST_F(WindowTest, ScrollAfterAPowerRedrawsTheUpperPanelsOwnFormula) {
    const struct {
        CommandButton* command;
        const char* factors;
        PanelKind kind;
    } cases[] = {
        {form->widgets().shProductButton, "3", PanelKind::Product},
        {form->widgets().cthQuotientButton, "2", PanelKind::Cth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Both cases start from the same scroll position, whatever the one before did.
        dragTo(0);
        type(form->widgets().factorsField, c.factors);
        click(c.command);
        // The texts and the picture are taken before the power command and serve as the reference
        // for the checks after it.
        const std::string formula = upperSum();
        const std::string denominator = upperDenominator();
        const QImage drawn = upper();

        type(form->widgets().exponentField, "2");
        click(form->widgets().shPowerButton);
        EXPECT_EQ(lowerInternal(), "cos(2x)-1");
        EXPECT_EQ(upperSum(), formula);
        EXPECT_EQ(form->commands().panelKind(), c.kind);
        EXPECT_EQ(upper(), drawn);
        // Drops the drawings made by the two clicks, one of which is the power's. The loop at the
        // end then sees only what the scroll steps drew.
        takeDrawings();

        form->widgets().formulaScrollBar->setFocus();
        step(+1);
        // The product moves with the bar, whose maximum is the length of its text, so it is
        // expected at step 1. The quotient's expected picture is built with 0 after the same step.
        if (c.kind == PanelKind::Product) {
            EXPECT_EQ(form->widgets().formulaScrollBar->maximum(),
                      static_cast<int>(formula.size()));
            EXPECT_EQ(upper(), productPanel(1, "4", formula));
        } else {
            EXPECT_EQ(upper(), quotientPanel(0, formula, denominator, 2, c.kind));
        }
        step(-1);
        EXPECT_EQ(upper(), drawn);
        // Covers the drawings of the step forward and the step back: their text must be the upper
        // panel's formula, so a redraw of the power would fail here.
        for (const PanelDrawing& d : takeDrawings()) {
            EXPECT_EQ(d.text, formula);
        }
    }
}

TEST_F(WindowTest, PowerWithAnEmptyExponentFieldDoesNothing) {
    // At start: no power is kept, and nothing ("()" or else) reaches the lower panel.
    for (CommandButton* button : {form->widgets().shPowerButton, form->widgets().chPowerButton}) {
        empty(form->widgets().exponentField);
        click(button);
        EXPECT_EQ(form->commands().powerMode(), PowerMode::Off);
        EXPECT_FALSE(form->commands().lowerFormula());
        EXPECT_EQ(lower(), blankPanel());
    }
    // After a power and a product: the lower panel keeps the power, the upper the product.
    type(form->widgets().exponentField, "3");
    click(form->widgets().shPowerButton);
    // The second half needs something that could be lost, so a power and a product are drawn first
    // and both texts and the power's picture are kept for comparison.
    const QImage power = lower();
    type(form->widgets().factorsField, "2");
    click(form->widgets().chProductButton);
    const std::string product = upperSum();
    const std::string kept = lowerInternal();
    takeDrawings();
    for (CommandButton* button : {form->widgets().shPowerButton, form->widgets().chPowerButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // The field is emptied again for each button, since an empty text is the one input that
        // the field does not replace by 1.
        empty(form->widgets().exponentField);
        click(button);
        EXPECT_EQ(form->commands().powerMode(), PowerMode::Off);
        EXPECT_EQ(upperSum(), product);
        EXPECT_EQ(lowerInternal(), kept);
        EXPECT_EQ(lower(), power);
        EXPECT_TRUE(takeDrawings().empty());
    }
}

TEST_F(WindowTest, RepeatedPowerDrawsTheSamePicture) {
    type(form->widgets().exponentField, "5");
    click(form->widgets().chPowerButton);
    const QImage first = lower();
    const std::string stored = lowerInternal();
    // The second one expands afresh rather than reducing the first one's result again.
    click(form->widgets().chPowerButton);
    // Both the picture and the stored text are compared, because the stored text could change
    // without the picture showing it.
    EXPECT_EQ(lower(), first);
    EXPECT_EQ(lowerInternal(), stored);
}
