#pragma once
// ShapeWeightTable: the weighted shape draws by play mode and score band.

#include "data/Enums.h"
#include "data/records/ShapeWeightData.h"
#include "data/tables/Table.h"

namespace data {

class ShapeWeightTable : public Table<ShapeWeightTable, ShapeWeightData> {
public:
    static constexpr const char* kResource = "tables/ShapeWeightData.json";
    static int keyOf(const ShapeWeightData& row) { return row.id; }

    const ShapeWeightData* GetById(int id) const { return find(id); }

    // The first row in file order for `mode` with beginScore <= score < endScore;
    // nullptr when none.
    const ShapeWeightData* FindRow(PlayMode mode, int score) const;

private:
    friend class Table<ShapeWeightTable, ShapeWeightData>;
    ShapeWeightTable() = default;
};

}  // namespace data
