/*
 * Finds a prize and then scans its stages by idx, not by position. The returned pointer points
 * into the table's own rows.
 */
#include "data/tables/WeeklyPrizeTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<WeeklyPrizeTable, WeeklyPrizeData>;

const WeeklyPrizeDetail* WeeklyPrizeTable::GetStage(int prizeId, int stage) const {
    const WeeklyPrizeData* prize = GetById(prizeId);
    if (!prize)
        return nullptr;
    for (const auto& detail : prize->items) {
        if (detail.idx == stage)
            return &detail;
    }
    return nullptr;
}

}  // namespace data
