#pragma once
// WeeklyPrizeTable: the weekly prize chests, by id.

#include "data/records/WeeklyPrizeData.h"
#include "data/tables/Table.h"

namespace data {

class WeeklyPrizeTable : public Table<WeeklyPrizeTable, WeeklyPrizeData> {
public:
    static constexpr const char* kResource = "tables/WeeklyPrizeData.json";
    static int keyOf(const WeeklyPrizeData& row) { return row.id; }
    // The points every week's last stage needs: the tasks page's bar is fixed
    // at this maximum, whatever the table says.
    static constexpr int kWeekTopPoints = 84;

    const WeeklyPrizeData* GetById(int id) const { return find(id); }

    // The first stage of prize `prizeId` whose idx is `stage`; nullptr when
    // the prize or the stage is missing.
    const WeeklyPrizeDetail* GetStage(int prizeId, int stage) const;

private:
    friend class Table<WeeklyPrizeTable, WeeklyPrizeData>;
    WeeklyPrizeTable() = default;
};

}  // namespace data
