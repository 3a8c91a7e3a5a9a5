/*
 * Loads or drops the whole set of tables by folding over a type list. The comma fold runs left to
 * right, so the first table that throws stops those after it. A new table has to be added to both
 * lists.
 */
#include "data/tables/Tables.h"

namespace data {

namespace {
template <class... T>
void loadEach() {
    (T::Instance(), ...);
}
template <class... T>
void resetEach() {
    (T::ResetForTests(), ...);
}
}  // namespace

void loadAllTables() {
    loadEach<ActivityTable, BadgeTable, BeginnerGuideTable, DailyChallengeTable, DailyTaskTable,
             IllustrationTable, ItemTable, MsgTable, RoundTable, ShapeTable, ShapeWeightTable,
             SkinExchangeTable, WeeklyPrizeTable>();
}

void resetAllTablesForTests() {
    resetEach<ActivityTable, BadgeTable, BeginnerGuideTable, DailyChallengeTable, DailyTaskTable,
              IllustrationTable, ItemTable, MsgTable, RoundTable, ShapeTable, ShapeWeightTable,
              SkinExchangeTable, WeeklyPrizeTable>();
}

}  // namespace data
