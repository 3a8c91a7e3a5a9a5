#include "meta/MetaClasses.h"

#include "meta/BadgeButton.h"
#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/DailyChallengePage.h"
#include "meta/DailyTaskRow.h"
#include "meta/DailyTasksPage.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/GetItemDisplay.h"
#include "meta/HomePage.h"
#include "meta/HomeTabBar.h"
#include "meta/JourneyLevelItem.h"
#include "meta/MonthTrophyProgress.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInDayCell.h"
#include "meta/TrophyBadge.h"
#include "meta/WeeklyPrizeBar.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addMetaClasses(shell::ClassRegistry& rows) {
    // One row per package item, in the order of the start-up table.
    // Sign-in and rewards.
    rows.add<SignInDayCell>(SignInDayCell::kUrl);
    rows.add<SignInDayCell>(SignInDayCell::kLargeUrl);
    rows.add<RewardItemIcon>(RewardItemIcon::kUrl);
    rows.add<GetItemDisplay>(GetItemDisplay::kUrl);
    // Daily tasks and the weekly prize.
    rows.add<WeeklyPrizeBar>(WeeklyPrizeBar::kUrl);
    rows.add<DailyTaskRow>(DailyTaskRow::kUrl);
    rows.add<DailyTasksPage>(DailyTasksPage::kUrl);
    // The home page.
    rows.add<HomePage>(HomePage::kUrl);
    // Challenge calendar and trophies.
    rows.add<CalendarDayCell>(CalendarDayCell::kUrl);
    rows.add<MonthTrophyProgress>(MonthTrophyProgress::kUrl);
    rows.add<ChallengeCalendarGrid>(ChallengeCalendarGrid::kUrl);
    rows.add<DailyChallengePage>(DailyChallengePage::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kItemUrl);
    rows.add<ChallengeRoundRow>(ChallengeRoundRow::kUrl);
    // Adventure map.
    rows.add<JourneyLevelItem>(JourneyLevelItem::kUrl);
    // The home screen's tabs and skin exchange.
    rows.add<BadgeButton>(BadgeButton::kUrl);
    rows.add<ExchangeItemComponent>(ExchangeItemComponent::kUrl);
    rows.add<HomeTabBar>(HomeTabBar::kUrl);
}

}  // namespace meta
