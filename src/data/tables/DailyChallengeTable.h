#pragma once
// DailyChallengeTable: The challenge days, by id.

#include "data/records/DailyChallengeData.h"
#include "data/tables/Table.h"

namespace data {

class DailyChallengeTable : public Table<DailyChallengeTable, DailyChallengeData> {
public:
    static constexpr const char* kResource = "tables/DailyChallengeData.json";
    static int keyOf(const DailyChallengeData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const DailyChallengeData* GetById(int id) const { return find(id); }

private:
    friend class Table<DailyChallengeTable, DailyChallengeData>;
    DailyChallengeTable() = default;
};

}  // namespace data
