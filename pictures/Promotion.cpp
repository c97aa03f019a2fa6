/*
 * Turns a short date text into the next promotion state and the banner decision. The clock
 * overload fetches the text and hands it on; the rules sit in the text overload, which compares
 * two numbers cut out at fixed positions.
 */
#include "pictures/Promotion.h"

#include <cstddef>

#include "engine/IntegerText.h"

namespace pictures {

namespace {

// The characters at positions first and first + 1 (from 1), as far as the text goes.
std::string_view piece(std::string_view text, std::size_t first) {
    // Without the test, substr would throw on a short text: "15.07" has 5 characters, so position
    // 9 gives an empty piece.
    return first <= text.size() ? text.substr(first - 1, 2) : std::string_view{};
}

}  // namespace

DatePieces readDatePieces(std::string_view dateText) {
    return {engine::readIntegerText(piece(dateText, 9)),
            engine::readIntegerText(piece(dateText, 4))};
}

TimerTick timerTick(std::string_view dateText, PromotionState state) {
    const DatePieces date = readDatePieces(dateText);
    TimerTick tick{state, false};
    if (date.year >= 10 && state != PromotionState::Revealed) {
        tick.state = PromotionState::Armed;
    }
    // The state plays no part here, so the banner is also asked for after the reveal.
    tick.showBanner = date.year >= 11 || (date.year == 10 && date.month >= 7);
    return tick;
}

TimerTick timerTick(const Clock& clock, PromotionState state) {
    return timerTick(clock.shortDateText(), state);
}

}  // namespace pictures
