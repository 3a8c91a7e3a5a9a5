#include "meta/MetaClasses.h"

#include "meta/DailyTaskRow.h"
#include "meta/DailyTasksPage.h"
#include "meta/JourneyLevelItem.h"
#include "meta/WeeklyPrizeBar.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addMetaClasses(shell::ClassRegistry& rows) {
    // One row per package item, in the order of the start-up table.
    rows.add<WeeklyPrizeBar>(WeeklyPrizeBar::kUrl);
    rows.add<DailyTaskRow>(DailyTaskRow::kUrl);
    rows.add<DailyTasksPage>(DailyTasksPage::kUrl);
    rows.add<JourneyLevelItem>(JourneyLevelItem::kUrl);
}

}  // namespace meta
