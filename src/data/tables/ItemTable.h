#pragma once
// ItemTable: The items and packages, by id.

#include "data/records/ItemData.h"
#include "data/tables/Table.h"

namespace data {

class ItemTable : public Table<ItemTable, ItemData> {
public:
    static constexpr const char* kResource = "tables/ItemData.json";
    static int keyOf(const ItemData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const ItemData* GetById(int id) const { return find(id); }

private:
    friend class Table<ItemTable, ItemData>;
    ItemTable() = default;
};

}  // namespace data
