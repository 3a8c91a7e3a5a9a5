#pragma once
// DailyTaskTable: The daily tasks, by id.

#include "data/records/DailyTaskData.h"
#include "data/tables/Table.h"

namespace data {

class DailyTaskTable : public Table<DailyTaskTable, DailyTaskData> {
public:
    static constexpr const char* kResource = "tables/DailyTaskData.json";
    static int keyOf(const DailyTaskData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const DailyTaskData* GetById(int id) const { return find(id); }

private:
    friend class Table<DailyTaskTable, DailyTaskData>;
    DailyTaskTable() = default;
};

}  // namespace data
