/*
 * Instantiates the item table; lookups come from the base class's index.
 */
#include "data/tables/ItemTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<ItemTable, ItemData>;

}  // namespace data
