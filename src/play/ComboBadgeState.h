#pragma once
// ComboBadgeState: how the Classic combo badge looks after a placement.

namespace play {

// Stored as the badge controller's page index, in this order.
enum class ComboBadgeState { Normal = 0, PreActivated = 1, Activated = 2, Break1 = 3, Break2 = 4 };
inline constexpr int kComboBadgeStates = 5;

// The state for the combo counters after a placement: Normal before any
// clear of the streak, PreActivated after its first clear, Activated while
// combos run, Break1 and Break2 after one and two placements without a clear.
constexpr ComboBadgeState comboBadgeStateFor(int comboNum, int eliminateTimes,
                                             int nonEliminateTimes) {
    if (comboNum <= 0)
        return eliminateTimes > 0 ? ComboBadgeState::PreActivated : ComboBadgeState::Normal;
    if (nonEliminateTimes == 1)
        return ComboBadgeState::Break1;
    if (nonEliminateTimes == 2)
        return ComboBadgeState::Break2;
    return ComboBadgeState::Activated;
}

}  // namespace play
