/*
 * Types factor counts into the window, clicks the sh and ch product commands and compares the
 * stored sum, the scroll range and the drawn upper panel with expected values. The WindowTest
 * fixture supplies the window, the input helpers and a record of drawings; takeDrawings() hands
 * that record over and starts it afresh, so it is called just before the step whose redraws are to
 * be counted. Other tests check what has to stay put: the product under a power command, the panel
 * when the field is empty, and the coefficient when the field is edited after drawing.
 */
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>
#include "window/UnitStepScrollBar.h"

#include "testsupport/ClosedForms.h"
#include "window/CommandButton.h"
#include "window/tests/WindowFixture.h"

namespace {

struct ProductCase {
    bool ch;
    const char* typed;
    std::string sum;  // written out for the small ones; else the closed form's alone
    int factors;
    // Characters in the sum, which is also the scroll bar's maximum. For n > 1 there are 2^(n-1)
    // terms, one sign fewer, and two outer brackets. With 3 factors: 4 terms of 12 characters, 3
    // signs and 2 brackets make 53. With 11 factors a term has 38 characters, so 1024 * 38 + 1023
    // + 2 = 39937.
    int length;
    // The fraction's denominator, 2^(factors - 1): 4 for three factors, 1024 for eleven.
    const char* coefficient;
};

const ProductCase kProducts[] = {
    {false, "1", "sh(x1)", 1, 6, "1"},
    {false, "2", "(ch(x1+x2)-ch(x1-x2))", 2, 21, "2"},
    {false, "3", "(sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))", 3, 53, "4"},
    {true, "3", "(ch(x1-x2-x3)+ch(x1-x2+x3)+ch(x1+x2-x3)+ch(x1+x2+x3))", 3, 53, "4"},
    {false, "11", "", 11, 39937, "1024"},
    {true, "11", "", 11, 39937, "1024"},
};

}  // namespace

TEST_F(WindowTest, ProductIsKeptScrolledAndDrawnWithItsCoefficient) {
    for (const ProductCase& c : kProducts) {
        SCOPED_TRACE(std::string(c.ch ? "ch " : "sh ") + c.typed);
        type(form->widgets().factorsField, c.typed);
        click(c.ch ? form->widgets().chProductButton : form->widgets().shProductButton);

        const std::string stored = upperSum();
        const std::string expected = closed::productSum(c.ch, c.factors);
        // Checked first and fatally, so a wrong expansion stops here instead of printing two
        // 39937-character strings.
        ASSERT_EQ(static_cast<int>(stored.size()), c.length);
        EXPECT_EQ(stored, expected);
        if (!c.sum.empty()) {
            EXPECT_EQ(expected, c.sum);
        }
        // A single factor gives the bare six characters of sh(x1), without outer brackets.
        if (c.length > 6) {
            EXPECT_EQ(stored.front(), '(');
            EXPECT_EQ(stored.back(), ')');
            EXPECT_EQ(stored.find("sin"), std::string::npos);
            EXPECT_EQ(stored.find("cos"), std::string::npos);
        }
        EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), c.length);
        EXPECT_EQ(form->commands().panelKind(), PanelKind::Product);
        EXPECT_EQ(upper(), productPanel(0, c.coefficient, expected));
        EXPECT_EQ(lower(), blankPanel());
    }
}

TEST_F(WindowTest, FactorsFieldKeepsTheNumberOfFactorsBetweenOneAndEleven) {
    const struct {
        const char* entered;
        // Numbers outside 1 to 11 are replaced by the nearer limit, while an empty field and "5x"
        // stay as entered. A leading $ marks hexadecimal: $B is 11 and stays, $C is 12 and becomes
        // 11.
        const char* kept;
    } cases[] = {
        {"15", "11"}, {"12", "11"}, {"0", "1"},   {"-2", "1"},  {"-", "1"},
        {"", ""},     {"5x", "5x"}, {"$B", "$B"}, {"$C", "11"}, {"999999999999", "11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        // Starts the case from a valid number, so that the entry under test really changes the
        // text, the empty one included.
        paste(form->widgets().factorsField, "7");
        paste(form->widgets().factorsField, QString::fromLatin1(c.entered));
        EXPECT_EQ(form->widgets().factorsField->text(), QString::fromLatin1(c.kept));
    }
    // Typed digit by digit, every keystroke is corrected at once.
    type(form->widgets().factorsField, "15");
    // The 1 is in range and stays; the 5 then makes 15, which is cut to 11.
    EXPECT_EQ(form->widgets().factorsField->text(), "11");
    // A letter outside Latin-1 is no digit either.
    empty(form->widgets().factorsField);
    QTest::sendKeyEvent(QTest::Click, form->widgets().factorsField, Qt::Key_unknown,
                        QString(QChar(0x416)), Qt::NoModifier);
    EXPECT_EQ(form->widgets().factorsField->text(), "1");
    // Correcting the field is not a command, so no panel is drawn.
    EXPECT_TRUE(drawings.empty());
}

TEST_F(WindowTest, ElevenFactorsGoThroughTheScrollRange) {
    type(form->widgets().factorsField, "11");
    click(form->widgets().shProductButton);
    const std::string sum = closed::productSum(false, 11);
    takeDrawings();

    // The far end of the range hides 39937 - 2 = 39935 characters and leaves the last two closing
    // brackets visible.
    dragTo(39937);
    EXPECT_EQ(form->widgets().formulaScrollBar->value(), 39937);
    EXPECT_EQ(upper(), productPanel(39937, "1024", sum));
    dragTo(39936);
    EXPECT_EQ(upper(), productPanel(39936, "1024", sum));
    // One redraw for each of the two drags.
    EXPECT_EQ(takeDrawings().size(), 2u);
}

// A power command runs the product command with the exponent's factors: it expands them
// for the power and nothing else of the product changes.
TEST_F(WindowTest, PowerModeOnlyExpandsForThePower) {
    type(form->widgets().factorsField, "2");
    click(form->widgets().shProductButton);
    const QImage product = upper();
    const std::string sum = upperSum();
    takeDrawings();

    type(form->widgets().exponentField, "12");
    click(form->widgets().shPowerButton);

    EXPECT_EQ(form->commands().powerExpansion().size(), 90111u);
    // The exponent's 12 factors go into powerExpansion() alone; the stored sum is still that of
    // two factors, and so is the maximum of 21 below.
    EXPECT_EQ(upperSum(), sum);
    EXPECT_EQ(form->commands().powerMode(), PowerMode::Off);
    EXPECT_EQ(form->commands().panelKind(), PanelKind::Product);
    EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), 21);
    EXPECT_EQ(upper(), product);
    const auto made = takeDrawings();
    // A single drawing, made by the power routine, shows that the product panel was not even
    // redrawn with the same content.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].routine, PanelDrawing::Routine::Power);
}

TEST_F(WindowTest, ProductWithAnEmptyFactorsFieldChangesNothing) {
    for (CommandButton* button :
         {form->widgets().shProductButton, form->widgets().chProductButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // Nothing drawn yet: the panel kind stays 0 and a scroll still draws nothing.
        empty(form->widgets().factorsField);
        click(button);
        EXPECT_EQ(form->commands().panelKind(), PanelKind::None);
        form->widgets().formulaScrollBar->setFocus();
        step(+1);
        step(-1);
        EXPECT_TRUE(takeDrawings().empty());
        EXPECT_EQ(upper(), blankPanel());
    }

    // Over a quotient: the quotient stays and a scroll redraws the quotient.
    type(form->widgets().factorsField, "2");
    click(form->widgets().thQuotientButton);
    dragTo(20);
    const QImage quotient = upper();
    takeDrawings();
    empty(form->widgets().factorsField);
    click(form->widgets().shProductButton);
    // The command stops before it draws or stores anything, so panel kind, sum and maximum below
    // are still the quotient's.
    EXPECT_TRUE(takeDrawings().empty());
    EXPECT_EQ(form->commands().panelKind(), PanelKind::Th);
    EXPECT_EQ(upperSum(), "th(x1)+th(x2)");
    EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), 100);
    EXPECT_EQ(upper(), quotient);
    step(+1);
    step(-1);
    EXPECT_EQ(upper(), quotient);
    // One redraw per step; the second is back at position 20 and so matches the saved picture.
    const auto redraws = takeDrawings();
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[1].routine, PanelDrawing::Routine::Quotient);
}

TEST_F(WindowTest, ScrolledProductKeepsTheCoefficientItWasDrawnWith) {
    type(form->widgets().factorsField, "3");
    click(form->widgets().shProductButton);
    const std::string sum = closed::productSum(false, 3);
    const QImage drawn = upper();

    // Five factors would mean a coefficient of 16. The redraw has to use the stored 4 that belongs
    // to the three-factor sum, not one worked out from the field.
    type(form->widgets().factorsField, "5");
    form->widgets().formulaScrollBar->setFocus();
    step(+1);
    EXPECT_EQ(upper(), productPanel(1, "4", sum));
    step(-1);
    EXPECT_EQ(upper(), drawn);
    EXPECT_NE(upper(), productPanel(0, "16", sum));
}

TEST_F(WindowTest, ProductScrollShowsFractionThenDropsLeadingCharacters) {
    type(form->widgets().factorsField, "2");
    click(form->widgets().shProductButton);
    const std::string sum = "(ch(x1+x2)-ch(x1-x2))";
    form->widgets().formulaScrollBar->setFocus();
    const struct {
        int position;
        std::string visible;
        bool fraction;
    } cases[] = {
        {1, sum, true},
        {2, sum, false},
        {3, sum.substr(1), false},
        {21, sum.substr(19), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        dragTo(c.position);
        EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), 21);
        // The visible text is already cut, so the reference must not hide more: position 0 draws
        // it with the fraction, position 2 with coefficient 1 draws it bare. At position 21 the
        // sum has lost 19 characters and only "))" is left.
        EXPECT_EQ(upper(),
                  c.fraction ? productPanel(0, "2", c.visible) : productPanel(2, "1", c.visible));
    }
    dragTo(40);  // the maximum holds the position
    EXPECT_EQ(form->widgets().formulaScrollBar->value(), 21);
}

TEST_F(WindowTest, ProductBelowTheScrollPositionRedrawsOnceInsideTheCommand) {
    type(form->widgets().factorsField, "5");
    click(form->widgets().chProductButton);
    // Five factors give 16 * 18 + 15 + 2 = 305 characters, so 250 lies within the range.
    dragTo(250);
    takeDrawings();

    type(form->widgets().factorsField, "2");
    click(form->widgets().shProductButton);
    const auto made = takeDrawings();
    // Lowering the maximum to 21 pulls the position down from 250, and that change redraws before
    // the command makes its own drawing. Both show the new sum and coefficient, so these have to
    // be stored before the range is changed.
    ASSERT_EQ(made.size(), 2u);
    for (const PanelDrawing& d : made) {
        EXPECT_EQ(d.routine, PanelDrawing::Routine::Product);
        EXPECT_EQ(d.offset, 21);
        EXPECT_EQ(d.text, "(ch(x1+x2)-ch(x1-x2))");
        EXPECT_EQ(d.coefficient, "2");
    }
    EXPECT_EQ(form->widgets().formulaScrollBar->value(), 21);
}
