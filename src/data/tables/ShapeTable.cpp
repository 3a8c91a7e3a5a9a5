/*
 * Instantiates the shape table, so its parse is compiled in one place.
 */
#include "data/tables/ShapeTable.h"

#include "data/tables/TableLoad.h"

namespace data {

template class Table<ShapeTable, ShapeData>;

}  // namespace data
