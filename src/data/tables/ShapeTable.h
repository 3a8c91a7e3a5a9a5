#pragma once
// ShapeTable: The shape catalogue rows, by id.

#include "data/records/ShapeData.h"
#include "data/tables/Table.h"

namespace data {

class ShapeTable : public Table<ShapeTable, ShapeData> {
public:
    static constexpr const char* kResource = "tables/ShapeData.json";
    static int keyOf(const ShapeData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const ShapeData* GetById(int id) const { return find(id); }

private:
    friend class Table<ShapeTable, ShapeData>;
    ShapeTable() = default;
};

}  // namespace data
