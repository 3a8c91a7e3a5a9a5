#pragma once
// RoundTable: the preset rounds, by id, with the pool of Classic start boards.

#include <vector>

#include "data/records/RoundData.h"
#include "data/tables/Table.h"

namespace data {

class RoundTable : public Table<RoundTable, RoundData> {
public:
    static constexpr const char* kResource = "tables/RoundData.json";
    static int keyOf(const RoundData& row) { return row.id; }

    const RoundData* GetById(int id) const { return find(id); }

    // Ids of the rounds that may start a Classic game (cond Score or Classic),
    // in file order.
    const std::vector<int>& StartBoardIds() const { return startBoards_; }
    // One of StartBoardIds(), each equally likely (the last one too); 0 when
    // there are none.
    int RandomClassicRoundId() const;

private:
    friend class Table<RoundTable, RoundData>;
    RoundTable() = default;
    void onRow(const RoundData& row);

    std::vector<int> startBoards_;
};

}  // namespace data
