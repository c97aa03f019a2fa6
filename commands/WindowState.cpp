/*
 * Translates between states and button tags through tables indexed by the enumerators' order, so a
 * new state needs its tag at the same place in its table.
 */
#include "commands/WindowState.h"

namespace commands {

namespace {

constexpr int kPanelTags[] = {0, 1, 2, 3};
constexpr int kPowerTags[] = {0, 1};
constexpr int kPromotionTags[] = {0, 8, 9};

template <typename State, std::size_t N>
State fromTag(const int (&tags)[N], int tag) {
    for (std::size_t i = 0; i < N; ++i) {
        if (tags[i] == tag) {
            return static_cast<State>(i);
        }
    }
    // Unknown tags land here: in the promotion table, tag 8 gives index 1, but tag 1 gives index
    // 0.
    return static_cast<State>(0);
}

}  // namespace

int tagOf(PanelKind kind) {
    return kPanelTags[static_cast<int>(kind)];
}

int tagOf(PowerMode mode) {
    return kPowerTags[static_cast<int>(mode)];
}

int tagOf(PromotionState state) {
    return kPromotionTags[static_cast<int>(state)];
}

PanelKind panelKindFromTag(int tag) {
    return fromTag<PanelKind>(kPanelTags, tag);
}

PowerMode powerModeFromTag(int tag) {
    return fromTag<PowerMode>(kPowerTags, tag);
}

PromotionState promotionFromTag(int tag) {
    return fromTag<PromotionState>(kPromotionTags, tag);
}

}  // namespace commands
