#pragma once
// BadgeTable: the month badges, by id; months take the ids in turn.

#include "data/records/BadgeData.h"
#include "data/tables/Table.h"

namespace data {

class BadgeTable : public Table<BadgeTable, BadgeData> {
public:
    static constexpr const char* kResource = "tables/BadgeData.json";
    static int keyOf(const BadgeData& row) { return row.id; }

    const BadgeData* GetById(int id) const { return find(id); }

    // id + 1 when that badge exists, else 1 (wrapping). Logs an error when
    // badge 1 is missing too, and still answers 1.
    int NextBadgeId(int id) const;

private:
    friend class Table<BadgeTable, BadgeData>;
    BadgeTable() = default;
};

}  // namespace data
