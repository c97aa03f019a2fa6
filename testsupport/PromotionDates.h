#pragma once

#include <string_view>

#include "pictures/Promotion.h"

namespace pictures {

// What a timer tick does on a date, from a state: the promotion's own table, checked on the
// logic and on the real window alike.
struct PromotionDate {
    std::string_view date;
    PromotionState before;
    PromotionState after;
    bool banner;
};

inline constexpr PromotionDate kPromotionDates[] = {
    {"31.12.2009", PromotionState::Idle, PromotionState::Idle, false},
    {"30.06.2010", PromotionState::Idle, PromotionState::Armed, false},
    {"01.07.2010", PromotionState::Idle, PromotionState::Armed, true},
    {"31.12.2010", PromotionState::Idle, PromotionState::Armed, true},
    {"01.01.2011", PromotionState::Idle, PromotionState::Armed, true},
    {"22.12.2026", PromotionState::Idle, PromotionState::Armed, true},
    {"31.12.2099", PromotionState::Idle, PromotionState::Armed, true},
    // The year piece is "05" from 2105 on.
    {"01.01.2105", PromotionState::Idle, PromotionState::Idle, false},
    {"15.07.2105", PromotionState::Idle, PromotionState::Idle, false},
    // Month/day/year: positions 9 and 10 hold only the last "0" of the year.
    {"7/15/2010", PromotionState::Idle, PromotionState::Idle, false},
    {"15.07", PromotionState::Idle, PromotionState::Idle, false},
    {"", PromotionState::Idle, PromotionState::Idle, false},
    // Once armed, an earlier date does not disarm; once revealed, nothing re-arms.
    {"31.12.2009", PromotionState::Armed, PromotionState::Armed, false},
    {"30.06.2010", PromotionState::Armed, PromotionState::Armed, false},
    {"30.06.2010", PromotionState::Revealed, PromotionState::Revealed, false},
    {"01.07.2010", PromotionState::Revealed, PromotionState::Revealed, true},
    {"22.12.2026", PromotionState::Revealed, PromotionState::Revealed, true},
    {"01.01.2050", PromotionState::Revealed, PromotionState::Revealed, true},
    {"31.12.2009", PromotionState::Revealed, PromotionState::Revealed, false},
};

}  // namespace pictures
