#pragma once
// All configuration tables, and the start-up pass that loads them.

#include "data/tables/ActivityTable.h"
#include "data/tables/BadgeTable.h"
#include "data/tables/BeginnerGuideTable.h"
#include "data/tables/DailyChallengeTable.h"
#include "data/tables/DailyTaskTable.h"
#include "data/tables/IllustrationTable.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MsgTable.h"
#include "data/tables/RoundTable.h"
#include "data/tables/ShapeTable.h"
#include "data/tables/ShapeWeightTable.h"
#include "data/tables/SkinExchangeTable.h"
#include "data/tables/TableError.h"
#include "data/tables/WeeklyPrizeTable.h"

namespace data {

// Loads every table now (tables otherwise load on first use), so a packaging
// fault stops start-up at once. Throws TableError for the first bad table.
void loadAllTables();
// Drops every loaded table; the next use reads the resources again (tests).
void resetAllTablesForTests();

}  // namespace data
