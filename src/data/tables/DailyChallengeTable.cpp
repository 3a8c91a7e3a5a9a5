/*
 * Instantiates the challenge table; its parse code is compiled here.
 */
#include "data/tables/DailyChallengeTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<DailyChallengeTable, DailyChallengeData>;

}  // namespace data
