#pragma once
// SignInReward: one day's reward of the seven-day sign-in.

#include <string>
#include <vector>

#include "data/Enums.h"

namespace meta {

struct SignInReward {
    int itemId = 0;  // ItemData id
    int count = 0;   // as granted (doubled when the player doubled it)
    data::ItemKind kind = data::ItemKind::Rotate;
    std::string icon;  // picture address of the item

    bool operator==(const SignInReward&) const = default;

    static constexpr int kDays = 7;
    // Days 1-7 in order: two Rotate on days 1, 3 and 5, two Swap on days 2, 4
    // and 6, six SuperShape on day 7; icons from the item table. Built on the
    // first call, shared by every window.
    static const std::vector<SignInReward>& RewardTable();
};

}  // namespace meta
