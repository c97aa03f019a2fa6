/*
 * Tests the date-driven promotion from the text inwards: first how the year and month pieces are
 * cut out, then what a timer tick makes of them, and last which state lets a pointer movement
 * reveal the portrait. Dates are fixed texts, so the results don't depend on the day of the run.
 */
#include "pictures/Promotion.h"

#include "testsupport/FixedClock.h"
#include "testsupport/PromotionDates.h"

#include <gtest/gtest.h>

#include <string>

namespace pictures {
namespace {

TEST(DatePieces, ReadsTheYearAtCharacters9And10AndTheMonthAt4And5) {
    struct Case {
        std::string_view text;
        long long year;
        long long month;
    };
    const Case cases[] = {
        {"15.07.2010", 10, 7}, {"31.12.2009", 9, 12},
        {"7/15/2010", 0, 5},  // nine characters: the year piece is the single "0"
        {"15/07/10", 0, 7},   // too short for a year piece
        {"15.07.201", 1, 7},  // a one-character year piece
        {"15.0", 0, 0},       // a one-character month piece
        {"15.", 0, 0},         {"", 0, 0},
        {"15 Jul 2010", 1, 0},  // another layout reads whatever stands there
        {"15.07.20.9", 0, 7},   // a piece that does not begin with a digit
    };
    // In "15 Jul 2010" characters 9 and 10 are "01" and 4 and 5 are "Ju", which gives year 1 and
    // month 0.
    for (const Case& t : cases) {
        const DatePieces pieces = readDatePieces(t.text);
        EXPECT_EQ(pieces.year, t.year) << '"' << t.text << '"';
        EXPECT_EQ(pieces.month, t.month) << '"' << t.text << '"';
    }
}

TEST(TimerTick, ArmsFromYear10AndShowsTheBannerFromJuly2010) {
    for (const PromotionDate& t : kPromotionDates) {
        const TimerTick tick = timerTick(t.date, t.before);
        // A scoped enum has no stream output of its own, so the state is cast for the failure
        // message.
        EXPECT_EQ(tick.state, t.after) << '"' << t.date << "\" from " << static_cast<int>(t.before);
        EXPECT_EQ(tick.showBanner, t.banner)
            << '"' << t.date << "\" from " << static_cast<int>(t.before);
    }
}

TEST(TimerTick, EveryMonthOf2011To2099ArmsAndShowsTheBanner) {
    for (int year = 2011; year <= 2099; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The month needs its leading zero to keep the year in place: "01.1.2011" would give
            // the year piece "1" instead of "11". The years end at 2099 because 2100 would read as
            // 0.
            const std::string date = "01." + std::string(month < 10 ? "0" : "") +
                                     std::to_string(month) + "." + std::to_string(year);
            const TimerTick tick = timerTick(date, PromotionState::Idle);
            ASSERT_EQ(tick.state, PromotionState::Armed) << date;
            ASSERT_TRUE(tick.showBanner) << date;
        }
    }
}

TEST(TimerTick, ReadsTheDateFromTheClock) {
    const TimerTick tick = timerTick(FixedClock("01.07.2010"), PromotionState::Idle);
    EXPECT_EQ(tick.state, PromotionState::Armed);
    EXPECT_TRUE(tick.showBanner);
}

TEST(PointerMovement, RevealsOnlyWhileArmed) {
    EXPECT_FALSE(revealsOnMove(PromotionState::Idle));
    EXPECT_TRUE(revealsOnMove(PromotionState::Armed));
    EXPECT_FALSE(revealsOnMove(PromotionState::Revealed));
}

}  // namespace
}  // namespace pictures
