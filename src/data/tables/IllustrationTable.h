#pragma once
// IllustrationTable: The album pictures, by id.

#include "data/records/IllustrationData.h"
#include "data/tables/Table.h"

namespace data {

class IllustrationTable : public Table<IllustrationTable, IllustrationData> {
public:
    static constexpr const char* kResource = "tables/IllustrationData.json";
    static int keyOf(const IllustrationData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const IllustrationData* GetById(int id) const { return find(id); }

private:
    friend class Table<IllustrationTable, IllustrationData>;
    IllustrationTable() = default;
};

}  // namespace data
