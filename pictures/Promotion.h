#pragma once

#include <string_view>

#include "pictures/Clock.h"

namespace pictures {

// The promotion state, kept in Button4's tag.
inline constexpr int kPromotionIdle = 0;
inline constexpr int kPromotionArmed = 8;
inline constexpr int kPromotionRevealed = 9;

// The two pieces of a date text that the promotion looks at: the year piece from
// characters 9 and 10 (counted from 1), the month piece from characters 4 and 5, each read
// as an integer text. Characters beyond the end of the text are missing, so a piece may
// be one character or empty (0).
struct DatePieces {
    long long year = 0;
    long long month = 0;
};

DatePieces readDatePieces(std::string_view dateText);

// What one timer tick does: the promotion state afterwards, and whether the banner is
// to be shown (it is never hidden again, so false means "leave it as it is").
struct TimerTick {
    int state = kPromotionIdle;
    bool showBanner = false;
};

// Arms the reveal from year piece 10 on, unless it has already happened; shows the banner
// from year piece 11 on, or from month piece 7 of year piece 10.
TimerTick timerTick(std::string_view dateText, int state);
TimerTick timerTick(const Clock& clock, int state);

// Whether a pointer movement over a free part of the window reveals the portrait: only
// while the reveal is armed.
inline bool revealsOnMove(int state) {
    return state == kPromotionArmed;
}

}  // namespace pictures
