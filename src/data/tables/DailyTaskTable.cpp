/*
 * Instantiates the daily task table, giving Instance() its parse to link against.
 */
#include "data/tables/DailyTaskTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<DailyTaskTable, DailyTaskData>;

}  // namespace data
