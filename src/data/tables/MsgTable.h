#pragma once
// MsgTable: the player-facing messages, by message key.

#include <string>

#include "data/records/MsgData.h"
#include "data/tables/Table.h"

namespace data {

class MsgTable : public Table<MsgTable, MsgData, std::string> {
public:
    static constexpr const char* kResource = "tables/MsgData.json";
    static std::string keyOf(const MsgData& row) { return row.MsgId; }

    // The row with `msgId`; nullptr when none.
    const MsgData* GetByMsgId(const std::string& msgId) const { return find(msgId); }

private:
    friend class Table<MsgTable, MsgData, std::string>;
    MsgTable() = default;
};

}  // namespace data
