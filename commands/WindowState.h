#pragma once

#include "pictures/Promotion.h"

namespace commands {

// What the upper panel shows.
enum class PanelKind { None, Product, Th, Cth };

// On only while a power command runs the product command for its expansion.
enum class PowerMode { Off, On };

using pictures::PromotionState;

// The window keeps these states in the integer tags of three buttons (Button1 the panel
// kind, Button5 the power mode, Button4 the promotion); this is the one place where a state
// and its tag value meet. A tag value that names no state reads as the first state.
int tagOf(PanelKind kind);
int tagOf(PowerMode mode);
int tagOf(PromotionState state);
PanelKind panelKindFromTag(int tag);
PowerMode powerModeFromTag(int tag);
PromotionState promotionFromTag(int tag);

}  // namespace commands
