/*
 * Gathers the ids of Score and Classic rounds while the table loads and draws one at random.
 * parse() calls onRow after dropping repeated keys, so an id enters the pool once.
 */
#include "data/tables/RoundTable.h"

#include "data/Enums.h"
#include "data/tables/TableLoad.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace data {

template class Table<RoundTable, RoundData>;

void RoundTable::onRow(const RoundData& row) {
    if (row.cond == static_cast<int>(RoundKind::Score) ||
        row.cond == static_cast<int>(RoundKind::Classic))
        startBoards_.push_back(row.id);
}

int RoundTable::RandomClassicRoundId() const {
    if (startBoards_.empty())
        return 0;
    int last = static_cast<int>(startBoards_.size()) - 1;
    return startBoards_[engine::random().range(0, last)];
}

}  // namespace data
