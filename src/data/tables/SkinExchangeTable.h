#pragma once
// SkinExchangeTable: The skins of the skin exchange, by id.

#include "data/records/SkinExchangeData.h"
#include "data/tables/Table.h"

namespace data {

class SkinExchangeTable : public Table<SkinExchangeTable, SkinExchangeData> {
public:
    static constexpr const char* kResource = "tables/SkinExchangeData.json";
    static int keyOf(const SkinExchangeData& row) { return row.id; }

    // The row with `id`; nullptr when none.
    const SkinExchangeData* GetById(int id) const { return find(id); }

private:
    friend class Table<SkinExchangeTable, SkinExchangeData>;
    SkinExchangeTable() = default;
};

}  // namespace data
