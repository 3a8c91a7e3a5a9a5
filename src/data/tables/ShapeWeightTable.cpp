/*
 * Finds a weight row by scanning in file order. Bands are half-open: score 100 misses a 0-100 row
 * and matches a 100-200 one.
 */
#include "data/tables/ShapeWeightTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<ShapeWeightTable, ShapeWeightData>;

const ShapeWeightData* ShapeWeightTable::FindRow(PlayMode mode, int score) const {
    for (const auto& row : All()) {
        if (row.playMode == static_cast<int>(mode) && row.beginScore <= score &&
            score < row.endScore)
            return &row;
    }
    return nullptr;
}

}  // namespace data
