/*
 * Instantiates the message table, whose index is keyed by string, not int.
 */
#include "data/tables/MsgTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<MsgTable, MsgData, std::string>;

}  // namespace data
