#pragma once
// BeginnerGuideTable: The beginner guide steps, by step number.

#include "data/records/BeginnerGuideData.h"
#include "data/tables/Table.h"

namespace data {

class BeginnerGuideTable : public Table<BeginnerGuideTable, BeginnerGuideData> {
public:
    static constexpr const char* kResource = "tables/BeginnerGuideData.json";
    static int keyOf(const BeginnerGuideData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const BeginnerGuideData* GetById(int id) const { return find(id); }

private:
    friend class Table<BeginnerGuideTable, BeginnerGuideData>;
    BeginnerGuideTable() = default;
};

}  // namespace data
