/*
 * Checks the th and cth quotient commands: the two stored sums, the fraction bar between them and
 * the way scrolling moves the picture. Both commands cut the factors to two and set a scroll range
 * of 0 to 100, which is a percentage of the longer text's width and not a count of characters as
 * for a product. What was drawn is stored with its factor count, and scrolls redraw from that.
 * Hence the tests edit or empty the factors field after a command and expect the same picture.
 */
#include <QLineEdit>
#include <string>
#include "window/UnitStepScrollBar.h"

#include "window/CommandButton.h"
#include "window/tests/WindowFixture.h"

namespace {

// The product of two th is the th sum over the cth sum, and the product of two cth is the same
// fraction upside down. Both commands therefore use these two texts with the roles exchanged.
const std::string kThSum = "th(x1)+th(x2)";
const std::string kCthSum = "cth(x1)+cth(x2)";

}  // namespace

TEST_F(WindowTest, QuotientCutsToTwoFactorsAndDrawsItsBar) {
    const struct {
        CommandButton* button;
        PanelKind kind;
        std::string numerator;
        std::string denominator;
        int lastBarColumn;
    } cases[] = {
        {form->widgets().thQuotientButton, PanelKind::Th, kThSum, kCthSum, 73},
        {form->widgets().cthQuotientButton, PanelKind::Cth, kCthSum, kThSum, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        type(form->widgets().factorsField, "5");
        click(c.button);
        // The command writes the cut number back into the field, so 5 becomes 2 there too.
        EXPECT_EQ(form->widgets().factorsField->text(), "2");
        EXPECT_EQ(form->commands().panelKind(), c.kind);
        EXPECT_EQ(upperSum(), c.numerator);
        EXPECT_EQ(upperDenominator(), c.denominator);
        // The same for both commands, whatever the length of the texts.
        EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), 100);
        const QImage panel = upper();
        EXPECT_EQ(barEnd(panel), c.lastBarColumn);
        EXPECT_EQ(panel, quotientPanel(0, c.numerator, c.denominator, 2, c.kind));
    }
    // The cth command never touches the promotion state.
    EXPECT_EQ(form->commands().promotion(), PromotionState::Idle);
}

TEST_F(WindowTest, QuotientOffsetFollowsTheLongerText) {
    const struct {
        CommandButton* button;
        const char* typed;
        PanelKind kind;
        std::string numerator;
        std::string denominator;
        // Pixels moved left at position 50: five for each character of the longer text, times the
        // position, divided by 100 and rounded down. For cth(x1), 7 * 5 = 35 gives 17 at 50 and 35
        // at 100. With two factors the cth sum's 15 characters count for both commands: 75 * 50 /
        // 100 gives 37.
        int at50;
        int at100;
    } cases[] = {
        {form->widgets().thQuotientButton, "1", PanelKind::Th, "th(x1)", "", 15, 30},
        {form->widgets().cthQuotientButton, "1", PanelKind::Cth, "cth(x1)", "", 17, 35},
        {form->widgets().thQuotientButton, "2", PanelKind::Th, kThSum, kCthSum, 37, 75},
        {form->widgets().cthQuotientButton, "2", PanelKind::Cth, kCthSum, kThSum, 37, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numerator);
        // The previous case ended at position 100; the command has to draw from the left edge
        // again for the bar check.
        dragTo(0);
        type(form->widgets().factorsField, c.typed);
        click(c.button);
        EXPECT_EQ(upperDenominator(), c.denominator);
        if (c.denominator.empty()) {
            EXPECT_EQ(barEnd(upper()), -1);  // one factor: no bar
        }
        for (const auto& [position, offset] : {std::pair{50, c.at50}, std::pair{100, c.at100}}) {
            SCOPED_TRACE(position);
            takeDrawings();
            dragTo(position);
            const auto made = takeDrawings();
            // One change of position makes exactly one drawing.
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0].offset, offset);
            EXPECT_EQ(upper(), quotientPanel(offset, c.numerator, c.denominator,
                                             c.denominator.empty() ? 1 : 2, c.kind));
        }
    }
}

TEST_F(WindowTest, QuotientAfterAProductScrolledFarRedrawsOnceInsideTheCommand) {
    type(form->widgets().factorsField, "5");
    click(form->widgets().shProductButton);
    // The five-factor sum has 305 characters, so position 250 can be reached and lies above the
    // quotient's limit of 100.
    ASSERT_GT(form->widgets().formulaScrollBar->maximum(), 250);
    dragTo(250);
    takeDrawings();

    type(form->widgets().factorsField, "2");
    click(form->widgets().thQuotientButton);
    EXPECT_EQ(form->widgets().formulaScrollBar->value(), 100);
    const auto made = takeDrawings();
    ASSERT_EQ(made.size(), 2u);  // the nested redraw, then the command's own
    for (const PanelDrawing& d : made) {
        EXPECT_EQ(d.routine, PanelDrawing::Routine::Quotient);
        // The nested redraw already uses the new formulas and the position lowered to 100: 15
        // characters * 5 pixels = 75. The command must therefore store the sums before it sets the
        // maximum.
        EXPECT_EQ(d.offset, 75);
        EXPECT_EQ(d.kind, engine::QuotientKind::Th);
        EXPECT_EQ(d.text, kThSum);
        EXPECT_EQ(d.denominator, kCthSum);
    }
    const QImage panel = upper();
    EXPECT_EQ(panel, quotientPanel(75, kThSum, kCthSum, 2, PanelKind::Th));
    // A plain shift would put the bar's end at 73 - 75 = -2; the last black column expected here
    // is 4.
    EXPECT_EQ(barEnd(panel), 4);
}

TEST_F(WindowTest, QuotientBarOnAScrollCountsTheFactorsItWasDrawnWith) {
    const struct {
        CommandButton* button;
        PanelKind kind;
        std::string numerator;
        std::string denominator;
        // The number put into the field after drawing. It must neither lengthen, shorten nor
        // remove the bar of a two-factor quotient, nor give a one-factor quotient a bar.
        const char* later;
        int lastBarColumn;
    } cases[] = {
        {form->widgets().thQuotientButton, PanelKind::Th, kThSum, kCthSum, "11", 73},
        {form->widgets().cthQuotientButton, PanelKind::Cth, kCthSum, kThSum, "11", 76},
        {form->widgets().cthQuotientButton, PanelKind::Cth, kCthSum, kThSum, "3", 76},
        {form->widgets().cthQuotientButton, PanelKind::Cth, kCthSum, kThSum, "1", 76},
        {form->widgets().thQuotientButton, PanelKind::Th, "th(x1)", "", "2", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.numerator) + " then " + c.later);
        dragTo(0);
        // An empty denominator marks the case that is drawn with one factor.
        type(form->widgets().factorsField, c.denominator.empty() ? "1" : "2");
        click(c.button);
        const QImage drawn = upper();

        paste(form->widgets().factorsField, c.later);
        form->widgets().formulaScrollBar->setFocus();
        // One step there and one back force two redraws and end at the position of the saved
        // picture.
        step(+1);
        step(-1);
        EXPECT_EQ(barEnd(upper()), c.lastBarColumn);
        EXPECT_EQ(upper(), drawn);
    }
    empty(form->widgets().factorsField);
    step(+1);
    step(-1);
    // The last case drew a single factor, so there is still no bar once the field is empty.
    EXPECT_EQ(barEnd(upper()), -1);
}

TEST_F(WindowTest, QuotientWithAnEmptyFactorsFieldChangesNothing) {
    type(form->widgets().factorsField, "3");
    click(form->widgets().chProductButton);
    dragTo(9);
    const QImage product = upper();
    const std::string sum = upperSum();
    takeDrawings();

    for (CommandButton* button :
         {form->widgets().thQuotientButton, form->widgets().cthQuotientButton}) {
        SCOPED_TRACE(button->text().toStdString());
        empty(form->widgets().factorsField);
        click(button);
        // Neither command may take over the panel: kind, sum, range and picture still belong to
        // the three-factor product.
        EXPECT_EQ(form->commands().panelKind(), PanelKind::Product);
        EXPECT_EQ(upperSum(), sum);
        EXPECT_EQ(upperDenominator(), "");
        EXPECT_EQ(form->widgets().formulaScrollBar->maximum(), 53);
        EXPECT_TRUE(takeDrawings().empty());
        EXPECT_EQ(upper(), product);
    }
    // The next scroll still redraws the product.
    form->widgets().formulaScrollBar->setFocus();
    step(+1);
    // One step on from 9. Position 10 hides 8 leading characters, and the coefficient 4 is still
    // that of three factors.
    EXPECT_EQ(upper(), productPanel(10, "4", sum));
}
