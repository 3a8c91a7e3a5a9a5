/*
 * Instantiates the picture table, keeping the JSON headers out of its users.
 */
#include "data/tables/IllustrationTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<IllustrationTable, IllustrationData>;

}  // namespace data
