#include "meta/MetaClasses.h"

#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/DailyChallengePage.h"
#include "meta/MonthTrophyProgress.h"
#include "meta/TrophyBadge.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addMetaClasses(shell::ClassRegistry& rows) {
    // Challenge calendar and trophies.
    rows.add<CalendarDayCell>(CalendarDayCell::kUrl);
    rows.add<MonthTrophyProgress>(MonthTrophyProgress::kUrl);
    rows.add<ChallengeCalendarGrid>(ChallengeCalendarGrid::kUrl);
    rows.add<DailyChallengePage>(DailyChallengePage::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kItemUrl);
    rows.add<ChallengeRoundRow>(ChallengeRoundRow::kUrl);
}

}  // namespace meta
