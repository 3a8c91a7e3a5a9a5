/*
 * Instantiates the badge table and steps through badge ids: with ids 1 to 12, 12 gives 1.
 */
#include "data/tables/BadgeTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<BadgeTable, BadgeData>;

int BadgeTable::NextBadgeId(int id) const {
    if (GetById(id + 1))
        return id + 1;
    if (!GetById(1))
        engine::logError("tables", "no month badge 1 to wrap to");
    return 1;
}

}  // namespace data
