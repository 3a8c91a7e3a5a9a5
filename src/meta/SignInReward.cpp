/*
 * Builds the shared reward table once, on the first call, and returns the same vector afterwards.
 */
#include "meta/SignInReward.h"

#include "data/tables/ItemTable.h"

namespace meta {

const std::vector<SignInReward>& SignInReward::RewardTable() {
    static const std::vector<SignInReward> table = [] {
        using data::ItemKind;
        std::vector<SignInReward> days = {
            {1, 2, ItemKind::Rotate, {}}, {2, 2, ItemKind::Swap, {}},
            {1, 2, ItemKind::Rotate, {}}, {2, 2, ItemKind::Swap, {}},
            {1, 2, ItemKind::Rotate, {}}, {2, 2, ItemKind::Swap, {}},
            {3, 6, ItemKind::SuperShape, {}},
        };
        // Icons are read just this once, so the item table must be loaded before the first call;
        // an id without a row leaves its icon empty.
        for (auto& d : days)
            if (const data::ItemData* row = data::ItemTable::Instance().GetById(d.itemId))
                d.icon = row->url;
        return days;
    }();
    return table;
}

}  // namespace meta
