#pragma once

#include "pictures/Promotion.h"

namespace commands {

// What the upper panel shows.
enum class PanelKind { None, Product, Th, Cth };

// On only while a power command works out its power.
enum class PowerMode { Off, On };

using pictures::PromotionState;

// What the window's events share between them, beside the formulas the panels last drew:
// all at their first value when the window is created.
struct WindowState {
    PanelKind panelKind = PanelKind::None;
    PowerMode powerMode = PowerMode::Off;
    PromotionState promotion = PromotionState::Idle;

    bool operator==(const WindowState&) const = default;
};

}  // namespace commands
