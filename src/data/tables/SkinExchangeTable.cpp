/*
 * Instantiates the skin exchange table, whose rows are found by id alone.
 */
#include "data/tables/SkinExchangeTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<SkinExchangeTable, SkinExchangeData>;

}  // namespace data
