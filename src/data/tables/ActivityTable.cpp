/*
 * Resolves a round position by finding the adventure's row first and then asking that row, so an
 * unknown adventure gives 0 instead of a null dereference.
 */
#include "data/tables/ActivityTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<ActivityTable, ActivityData>;

int ActivityTable::GetNextRoundId(int activityId, int roundId) const {
    const ActivityData* activity = GetById(activityId);
    return activity ? activity->GetNextRound(roundId) : 0;
}

int ActivityTable::GetLastRoundId(int activityId) const {
    const ActivityData* activity = GetById(activityId);
    return activity ? activity->GetRoundAt(static_cast<int>(activity->items.size())) : 0;
}

}  // namespace data
