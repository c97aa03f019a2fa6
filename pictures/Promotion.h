#pragma once

#include <string_view>

#include "pictures/Clock.h"

namespace pictures {

// Where the promotion stands: nothing yet, the reveal armed by the date, or the portrait
// revealed for good.
enum class PromotionState { Idle, Armed, Revealed };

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
    PromotionState state = PromotionState::Idle;
    bool showBanner = false;
};

// Arms the reveal from year piece 10 on, unless it has already happened; shows the banner
// from year piece 11 on, or from month piece 7 of year piece 10.
TimerTick timerTick(std::string_view dateText, PromotionState state);
TimerTick timerTick(const Clock& clock, PromotionState state);

// Whether a pointer movement over a free part of the window reveals the portrait: only
// while the reveal is armed.
inline bool revealsOnMove(PromotionState state) {
    return state == PromotionState::Armed;
}

}  // namespace pictures
