/*
 * Runs the th and cth quotient commands on a live form and checks the form's state, the drawings
 * made since the last takeDrawings() and the panel's pixels against a picture from quotientPanel
 * or productPanel. Scroll position and drawing list carry over from one command to the next, so
 * the tests reset them before the step they measure. Expected columns and offsets are literals,
 * which pins the bar and scroll arithmetic to exact numbers.
 */
#include <QLineEdit>
#include <string>
#include "window/UnitStepScrollBar.h"

#include "window/TaggedButton.h"
#include "window/tests/WindowFixture.h"

namespace {

const std::string kThSum = "th(x1)+th(x2)";
const std::string kCthSum = "cth(x1)+cth(x2)";

}  // namespace

TEST_F(WindowTest, QuotientCutsToTwoFactorsAndDrawsItsBar) {
    const struct {
        TaggedButton* button;
        int kind;
        std::string numerator;
        std::string denominator;
        // Column of the bar's last black pixel at offset 0. Both bars have 4 + 4 * 15 = 64 as
        // their base; th adds 15 * 205 / 500 = 6 and cth adds 15 / 5 + 2 * 3 = 9, then 4 more
        // pixels follow, so they end at 73 and 76.
        int lastBarColumn;
    } cases[] = {
        {form->Button3, kTagTh, kThSum, kCthSum, 73},
        {form->Button4, kTagCth, kCthSum, kThSum, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Typed anew for each case, because the command writes the cut count 2 back into the
        // field.
        type(form->Edit1, "5");
        click(c.button);
        EXPECT_EQ(form->Edit1->text(), "2");
        EXPECT_EQ(form->Button1->Tag, c.kind);
        EXPECT_EQ(upperSum(), c.numerator);
        EXPECT_EQ(upperDenominator(), c.denominator);
        EXPECT_EQ(form->ScrollBar1->maximum(), 100);
        const QImage panel = upper();
        EXPECT_EQ(barEnd(panel), c.lastBarColumn);
        EXPECT_EQ(panel, quotientPanel(0, c.numerator, c.denominator, 2, c.kind));
    }
    // The cth command never touches the promotion state.
    EXPECT_EQ(form->Button4->Tag, 0);
}

TEST_F(WindowTest, QuotientOffsetFollowsTheLongerText) {
    const struct {
        TaggedButton* button;
        const char* typed;
        int kind;
        std::string numerator;
        std::string denominator;
        // Offsets are the longer length * position * 5 / 100, rounded down: 7 * 50 * 5 / 100 = 17
        // for cth(x1), and 15 * 50 * 5 / 100 = 37 for two factors.
        int at50;
        int at100;
    } cases[] = {
        {form->Button3, "1", kTagTh, "th(x1)", "", 15, 30},
        {form->Button4, "1", kTagCth, "cth(x1)", "", 17, 35},
        {form->Button3, "2", kTagTh, kThSum, kCthSum, 37, 75},
        {form->Button4, "2", kTagCth, kCthSum, kThSum, 37, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numerator);
        // The one-factor check below holds at offset 0; once scrolled, that bar runs left from
        // column 4 and leaves a pixel there.
        dragTo(0);
        type(form->Edit1, c.typed);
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
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0].offset, offset);
            EXPECT_EQ(upper(), quotientPanel(offset, c.numerator, c.denominator,
                                             c.denominator.empty() ? 1 : 2, c.kind));
        }
    }
}

TEST_F(WindowTest, QuotientAfterAProductScrolledFarRedrawsOnceInsideTheCommand) {
    type(form->Edit1, "5");
    click(form->Button1);
    ASSERT_GT(form->ScrollBar1->maximum(), 250);
    dragTo(250);
    takeDrawings();

    type(form->Edit1, "2");
    click(form->Button3);
    EXPECT_EQ(form->ScrollBar1->value(), 100);
    const auto made = takeDrawings();
    ASSERT_EQ(made.size(), 2u);  // the nested redraw, then the command's own
    for (const PanelDrawing& d : made) {
        EXPECT_EQ(d.routine, PanelDrawing::Routine::Quotient);
        // Both drawings show 15 * 100 * 5 / 100 = 75, since the nested one already sees the new
        // formula and the position pulled down to 100.
        EXPECT_EQ(d.offset, 75);
        EXPECT_EQ(d.kind, engine::QuotientKind::Th);
        EXPECT_EQ(d.text, kThSum);
        EXPECT_EQ(d.denominator, kCthSum);
    }
    const QImage panel = upper();
    EXPECT_EQ(panel, quotientPanel(75, kThSum, kCthSum, 2, kTagTh));
    // The bar's main run ends at 4 - 75 + 60 + 6 = -5, so it goes backwards from column 4, and the
    // frame covers columns 0 to 3.
    EXPECT_EQ(barEnd(panel), 4);
}

TEST_F(WindowTest, QuotientBarOnAScrollCountsTheFactorsItWasDrawnWith) {
    const struct {
        TaggedButton* button;
        int kind;
        std::string numerator;
        std::string denominator;
        const char* later;
        int lastBarColumn;
    } cases[] = {
        {form->Button3, kTagTh, kThSum, kCthSum, "11", 73},
        {form->Button4, kTagCth, kCthSum, kThSum, "11", 76},
        {form->Button4, kTagCth, kCthSum, kThSum, "3", 76},
        {form->Button4, kTagCth, kCthSum, kThSum, "1", 76},
        {form->Button3, kTagTh, "th(x1)", "", "2", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.numerator) + " then " + c.later);
        dragTo(0);
        type(form->Edit1, c.denominator.empty() ? "1" : "2");
        click(c.button);
        const QImage drawn = upper();

        paste(form->Edit1, c.later);
        form->ScrollBar1->setFocus();
        // One step out and one back ends at position 0 again, so the redrawn panel must equal the
        // picture taken before the paste.
        step(+1);
        step(-1);
        EXPECT_EQ(barEnd(upper()), c.lastBarColumn);
        EXPECT_EQ(upper(), drawn);
    }
    // The last case left a one-factor th quotient on the panel; emptying the field must not give
    // its redraw a bar.
    empty(form->Edit1);
    step(+1);
    step(-1);
    EXPECT_EQ(barEnd(upper()), -1);
}

TEST_F(WindowTest, QuotientWithAnEmptyEdit1ChangesNothing) {
    type(form->Edit1, "3");
    click(form->Button2);
    dragTo(9);
    const QImage product = upper();
    const std::string sum = upperSum();
    takeDrawings();

    for (TaggedButton* button : {form->Button3, form->Button4}) {
        SCOPED_TRACE(button->text().toStdString());
        empty(form->Edit1);
        click(button);
        EXPECT_EQ(form->Button1->Tag, kTagProduct);
        EXPECT_EQ(upperSum(), sum);
        EXPECT_EQ(upperDenominator(), "");
        // The product's own maximum; a quotient command that went through would have set 100.
        EXPECT_EQ(form->ScrollBar1->maximum(), 53);
        EXPECT_TRUE(takeDrawings().empty());
        EXPECT_EQ(upper(), product);
    }
    // The next scroll still redraws the product.
    form->ScrollBar1->setFocus();
    step(+1);
    EXPECT_EQ(upper(), productPanel(10, "4", sum));
}
