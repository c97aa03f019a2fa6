#include "commands/WindowCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/tests/FakeWindow.h"
#include "testsupport/FixedClock.h"

namespace {

using commands::Control;
using commands::NumberField;
using commands::PanelKind;
using commands::PowerMode;
using commands::PromotionState;
using engine::HyperbolicFunction;
using engine::QuotientKind;
using Log = std::vector<std::string>;

const std::string kSh3 = "(sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))";
const std::string kThSum = "th(x1)+th(x2)";
const std::string kCthSum = "cth(x1)+cth(x2)";

TEST(NumberFields, AreKeptWithinTheirCommandsRange) {
    const struct {
        NumberField field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {NumberField::Factors, "7", "7"},      {NumberField::Factors, "11", "11"},
        {NumberField::Factors, "12", "11"},    {NumberField::Factors, "$C", "11"},
        {NumberField::Factors, "0", "1"},      {NumberField::Factors, "-3", "1"},
        {NumberField::Factors, "abc", "1"},    {NumberField::Factors, "", ""},
        {NumberField::Factors, "7x", "7x"},  // reads as 7: left as typed
        {NumberField::Exponent, "12", "12"},   {NumberField::Exponent, "13", "12"},
        {NumberField::Exponent, "0x1F", "12"}, {NumberField::Exponent, "-", "1"},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        w.type(NumberField::Factors, "5");
        w.type(NumberField::Exponent, "5");
        w.type(c.field, c.typed);
        EXPECT_EQ(w.fieldText(c.field), c.kept) << c.typed;
    }
}

TEST(ProductCommand, DrawsTheExpandedProductAndSetsTheScrollRange) {
    FakeWindow w;
    w.type(NumberField::Factors, "3");
    w.commands.product(HyperbolicFunction::Sh);
    EXPECT_EQ(w.take(), (Log{"panel kind Product", "product 0 4 " + kSh3}));
    EXPECT_EQ(w.maximum, 53);
    EXPECT_EQ(w.commands.panelKind(), PanelKind::Product);

    w.type(NumberField::Factors, "1");
    w.commands.product(HyperbolicFunction::Ch);
    EXPECT_EQ(w.take(), (Log{"product 0 1 ch(x1)"}));
    EXPECT_EQ(w.maximum, 6);
}

TEST(ProductCommand, WithAnEmptyFieldChangesNothing) {
    FakeWindow w;
    for (auto command : {+[](FakeWindow& f) { f.commands.product(HyperbolicFunction::Sh); },
                         +[](FakeWindow& f) { f.commands.quotient(QuotientKind::Cth); }}) {
        command(w);
        EXPECT_EQ(w.take(), Log{});
        EXPECT_EQ(w.commands.panelKind(), PanelKind::None);
        EXPECT_FALSE(w.commands.upperFormula());
    }
}

TEST(ScrollBar, HidesOneMoreLeadingCharacterPerStepAndRedrawsTheLastFormula) {
    FakeWindow w;
    w.type(NumberField::Factors, "3");
    w.commands.product(HyperbolicFunction::Sh);
    w.take();
    w.type(NumberField::Factors, "5");  // a changed field does not change the drawn formula
    w.scrollTo(2);
    EXPECT_EQ(w.take(), (Log{"product 2 4 " + kSh3}));
}

// A shorter formula lowers the maximum below the position: the scroll bar's own change
// redraws from inside the command, then the command draws at the pulled-down position.
TEST(ScrollBar, ALowerMaximumRedrawsInsideTheCommand) {
    FakeWindow w;
    w.type(NumberField::Factors, "3");
    w.commands.product(HyperbolicFunction::Sh);
    w.scrollTo(53);
    w.take();
    w.type(NumberField::Factors, "1");
    w.commands.product(HyperbolicFunction::Sh);
    EXPECT_EQ(w.take(), (Log{"product 6 1 sh(x1)", "product 6 1 sh(x1)"}));
    EXPECT_EQ(w.position, 6);
}

// The quotient's kind and texts are in place before its maximum of 100 pulls a far-scrolled
// product's position down, so the scroll bar's own change already draws the new quotient.
TEST(ScrollBar, AQuotientAfterAFarScrolledProductRedrawsTheQuotientInsideTheCommand) {
    FakeWindow w;
    w.type(NumberField::Factors, "5");
    w.commands.product(HyperbolicFunction::Sh);
    ASSERT_GE(w.maximum, 250);
    w.scrollTo(250);
    w.take();
    w.type(NumberField::Factors, "2");
    w.commands.quotient(QuotientKind::Th);
    const std::string drawn = "th 75 " + kThSum + " / " + kCthSum + " n=2";
    EXPECT_EQ(w.take(), (Log{"panel kind Th", drawn, drawn}));
    EXPECT_EQ(w.position, 100);
}

// A field written from its own change event raises the event once more, and that run finds
// the value in range and writes nothing.
TEST(NumberFields, AreCorrectedOnceInsideTheirOwnChangeEvent) {
    const struct {
        NumberField field;
        const char* typed;
        Log written;
    } cases[] = {
        {NumberField::Factors, "15", {"factors := 11"}},
        {NumberField::Factors, "-", {"factors := 1"}},
        {NumberField::Factors, "7x", {}},
        {NumberField::Exponent, "$D", {"exponent := 12"}},
        {NumberField::Exponent, " ", {"exponent := 1"}},
        {NumberField::Exponent, "", {}},
    };
    for (const auto& c : cases) {
        FakeWindow w;
        w.type(c.field, c.typed);
        EXPECT_EQ(w.take(), c.written) << c.typed;
    }
    // The quotient cuts the field to two from inside its command; the field's change event
    // runs before the quotient is drawn and changes nothing more.
    FakeWindow w;
    w.type(NumberField::Factors, "9");
    w.commands.quotient(QuotientKind::Cth);
    EXPECT_EQ(w.take(), (Log{"panel kind Cth", "factors := 2",
                             "cth 0 " + kCthSum + " / " + kThSum + " n=2"}));
}

TEST(QuotientCommand, CutsToTwoFactorsAndMovesFivePixelsPerCharacter) {
    FakeWindow w;
    w.type(NumberField::Factors, "7");
    w.commands.quotient(QuotientKind::Th);
    EXPECT_EQ(w.factors, "2");
    EXPECT_EQ(w.take(),
              (Log{"panel kind Th", "factors := 2", "th 0 " + kThSum + " / " + kCthSum + " n=2"}));
    EXPECT_EQ(w.maximum, 100);
    // The longer text has 15 characters: 75 pixels at the end of the range.
    w.scrollTo(100);
    EXPECT_EQ(w.take(), (Log{"th 75 " + kThSum + " / " + kCthSum + " n=2"}));
    w.scrollTo(50);
    EXPECT_EQ(w.take(), (Log{"th 37 " + kThSum + " / " + kCthSum + " n=2"}));

    w.type(NumberField::Factors, "1");
    w.commands.quotient(QuotientKind::Cth);
    EXPECT_EQ(w.take(), (Log{"panel kind Cth", "cth 17 cth(x1) /  n=1"}));
}

// The bar is reckoned for the factors the quotient was drawn with, not for what the field
// holds when the scroll bar moves.
TEST(QuotientCommand, AScrollKeepsTheFactorsItWasDrawnWith) {
    FakeWindow w;
    w.type(NumberField::Factors, "2");
    w.commands.quotient(QuotientKind::Th);
    w.type(NumberField::Factors, "11");
    w.take();
    w.scrollTo(1);
    EXPECT_EQ(w.take(), (Log{"th 0 " + kThSum + " / " + kCthSum + " n=2"}));
}

TEST(PowerCommand, ReducesTheExpansionOntoTheLowerPanelAndLeavesTheUpperAlone) {
    FakeWindow w;
    w.type(NumberField::Factors, "2");
    w.commands.quotient(QuotientKind::Cth);
    w.take();
    const struct {
        HyperbolicFunction function;
        const char* exponent;
        const char* drawn;
    } cases[] = {
        {HyperbolicFunction::Sh, "1", "power 1 sh(x)"},
        {HyperbolicFunction::Sh, "3", "power 4 (sh(3x)-3sh(x))"},
        {HyperbolicFunction::Sh, "4", "power 8 (ch(4x)-4ch(2x)+3)"},
        {HyperbolicFunction::Ch, "4", "power 8 (4ch(2x)+3+ch(4x))"},
    };
    for (const auto& c : cases) {
        w.type(NumberField::Exponent, c.exponent);
        w.commands.power(c.function);
        // The mode is on only while the product command expands for the power.
        EXPECT_EQ(w.take(), (Log{"power mode On", "power mode Off", c.drawn})) << c.exponent;
        EXPECT_EQ(w.commands.panelKind(), PanelKind::Cth);
        EXPECT_EQ(w.commands.powerMode(), PowerMode::Off);
        EXPECT_EQ(w.commands.upperFormula()->sum, kCthSum);
    }
    // ch(a)ch(b) = (ch(a-b) + ch(a+b))/2, applied factor by factor.
    EXPECT_EQ(w.commands.powerExpansion(),
              "cos(x1-x2-x3-x4)+cos(x1-x2-x3+x4)+"
              "cos(x1-x2+x3-x4)+cos(x1-x2+x3+x4)+"
              "cos(x1+x2-x3-x4)+cos(x1+x2-x3+x4)+"
              "cos(x1+x2+x3-x4)+cos(x1+x2+x3+x4)");
}

TEST(PowerCommand, WithAnEmptyExponentShowsNothing) {
    FakeWindow w;
    w.commands.power(HyperbolicFunction::Sh);
    EXPECT_EQ(w.take(), (Log{"power mode On", "power mode Off"}));
    EXPECT_FALSE(w.commands.lowerFormula());
}

// The power asks for its own expansion: the scroll bar, the upper panel and its formula
// stay as the product left them, and an emptied exponent draws nothing and keeps the last
// power and its expansion.
TEST(PowerCommand, LeavesTheScrollBarAloneAndKeepsTheLastPowerForAnEmptyExponent) {
    FakeWindow w;
    w.type(NumberField::Factors, "3");
    w.commands.product(HyperbolicFunction::Sh);
    w.scrollTo(40);
    w.take();
    w.type(NumberField::Exponent, "3");
    w.commands.power(HyperbolicFunction::Sh);
    EXPECT_EQ(w.take(), (Log{"power mode On", "power mode Off", "power 4 (sh(3x)-3sh(x))"}));
    EXPECT_EQ(w.maximum, 53);
    EXPECT_EQ(w.position, 40);
    EXPECT_EQ(w.commands.upperFormula()->sum, kSh3);
    EXPECT_EQ(w.commands.panelKind(), PanelKind::Product);
    const std::string expansion = w.commands.powerExpansion();
    EXPECT_EQ(expansion, "sin(x1+x2+x3)-sin(x1+x2-x3)-sin(x1-x2+x3)+sin(x1-x2-x3)");

    w.type(NumberField::Exponent, "");
    w.commands.power(HyperbolicFunction::Ch);
    EXPECT_EQ(w.take(), (Log{"power mode On", "power mode Off"}));
    EXPECT_EQ(w.commands.powerExpansion(), expansion);
    EXPECT_EQ(w.commands.lowerFormula()->sum, "(sh(3x)-3sh(x))");
    EXPECT_EQ(w.commands.lowerRevision(), 1u);
    // The next scroll redraws the product, not the power.
    w.scrollTo(41);
    EXPECT_EQ(w.take(), (Log{"product 41 4 " + kSh3}));
}

TEST(Promotion, TheTimerArmsAndShowsTheBannerAndAMoveReveals) {
    FakeWindow w;
    w.commands.pointerMoved();
    EXPECT_EQ(w.take(), Log{});  // not armed: nothing happens
    w.commands.timerTick(FixedClock("30.06.2010"));
    EXPECT_EQ(w.take(), (Log{"promotion Armed"}));
    w.commands.timerTick(FixedClock("01.07.2010"));
    EXPECT_EQ(w.take(), (Log{"banner shown"}));
    w.commands.pointerMoved();
    EXPECT_EQ(w.take(),
              (Log{"portrait painted", "promotion Revealed", "admin caption shown",
                   "admin surname shown", "admin given name shown", "admin patronymic shown",
                   "start-up picture hidden", "portrait shown"}));
    // Revealed for good: neither a move nor a tick changes anything again.
    w.commands.pointerMoved();
    w.commands.timerTick(FixedClock("31.12.2009"));
    EXPECT_EQ(w.take(), Log{});
    EXPECT_EQ(w.portraitPaintings, 1);
    EXPECT_EQ(w.commands.promotion(), PromotionState::Revealed);
}

// The window starts with nothing drawn, no power running and the promotion idle, and the
// states a test resumes from are the ones the next event finds.
TEST(WindowState, StartsAtTheFirstValuesAndResumesFromAnyState) {
    FakeWindow w;
    EXPECT_EQ(w.commands.state(), commands::WindowState{});
    EXPECT_EQ(w.commands.panelKind(), PanelKind::None);
    EXPECT_EQ(w.commands.powerMode(), PowerMode::Off);
    EXPECT_EQ(w.commands.promotion(), PromotionState::Idle);
    w.commands.resumeFrom({PanelKind::Cth, PowerMode::Off, PromotionState::Armed});
    w.commands.pointerMoved();
    EXPECT_EQ(w.commands.promotion(), PromotionState::Revealed);
    EXPECT_EQ(w.commands.panelKind(), PanelKind::Cth);
    w.scrollTo(5);  // a quotient kind without a formula drawn: nothing to redraw
    EXPECT_EQ(w.commands.upperFormula(), std::nullopt);
}

}  // namespace
