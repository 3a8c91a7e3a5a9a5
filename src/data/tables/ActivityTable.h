#pragma once
// ActivityTable: the adventures, by id.

#include "data/records/ActivityData.h"
#include "data/tables/Table.h"

namespace data {

class ActivityTable : public Table<ActivityTable, ActivityData> {
public:
    static constexpr const char* kResource = "tables/ActivityData.json";
    static int keyOf(const ActivityData& row) { return row.id; }

    const ActivityData* GetById(int id) const { return find(id); }

    // The round after `roundId` in adventure `activityId`; 0 when it is the
    // last, missing, or the adventure is unknown.
    int GetNextRoundId(int activityId, int roundId) const;
    // The adventure's last round (the one at position = its round count);
    // 0 when the adventure is unknown.
    int GetLastRoundId(int activityId) const;

private:
    friend class Table<ActivityTable, ActivityData>;
    ActivityTable() = default;
};

}  // namespace data
