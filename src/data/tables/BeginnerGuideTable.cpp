/*
 * Instantiates the guide table here, so its users need not include TableLoad.h.
 */
#include "data/tables/BeginnerGuideTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<BeginnerGuideTable, BeginnerGuideData>;

}  // namespace data
