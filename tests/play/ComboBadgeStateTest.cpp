// The combo badge's state from the combo counters after a placement.

#include "play/ComboBadgeState.h"

#include <gtest/gtest.h>

namespace play {
namespace {

TEST(ComboBadgeStateTest, FollowsTheCountersOfTheStreak) {
    struct Case {
        const char* name;
        int comboNum, eliminateTimes, nonEliminateTimes;
        ComboBadgeState state;
    };
    // The combo number trails the clears by one: a first clear gives 0 combos and 1 clear, so both
    // counters are needed to tell PreActivated from Normal. Misses break the badge only while
    // combos run: one miss at (2, 3) gives Break1, but at (0, 1) it stays PreActivated.
    const Case cases[] = {
        {"no clear yet", 0, 0, 0, ComboBadgeState::Normal},
        {"a miss without a streak", 0, 0, 2, ComboBadgeState::Normal},
        {"the streak's first clear", 0, 1, 0, ComboBadgeState::PreActivated},
        {"a miss after the first clear", 0, 1, 1, ComboBadgeState::PreActivated},
        {"combos running", 2, 3, 0, ComboBadgeState::Activated},
        {"one miss in a combo", 2, 3, 1, ComboBadgeState::Break1},
        {"two misses in a combo", 2, 3, 2, ComboBadgeState::Break2},
        {"a negative combo counts as none", -1, 0, 1, ComboBadgeState::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(comboBadgeStateFor(c.comboNum, c.eliminateTimes, c.nonEliminateTimes), c.state);
    }
}

}  // namespace
}  // namespace play
