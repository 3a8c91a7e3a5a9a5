#include "meta/MetaClasses.h"

#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/DailyChallengePage.h"
#include "meta/ExchangeItemComponent.h"
#include "meta/GetItemDisplay.h"
#include "meta/MonthTrophyProgress.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInDayCell.h"
#include "meta/TrophyBadge.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addMetaClasses(shell::ClassRegistry& rows) {
    // Sign-in and rewards.
    rows.add<SignInDayCell>(SignInDayCell::kUrl);
    rows.add<SignInDayCell>(SignInDayCell::kLargeUrl);
    rows.add<RewardItemIcon>(RewardItemIcon::kUrl);
    rows.add<GetItemDisplay>(GetItemDisplay::kUrl);
    // Challenge calendar and trophies.
    rows.add<CalendarDayCell>(CalendarDayCell::kUrl);
    rows.add<MonthTrophyProgress>(MonthTrophyProgress::kUrl);
    rows.add<ChallengeCalendarGrid>(ChallengeCalendarGrid::kUrl);
    rows.add<DailyChallengePage>(DailyChallengePage::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kUrl);
    rows.add<TrophyBadge>(TrophyBadge::kItemUrl);
    rows.add<ChallengeRoundRow>(ChallengeRoundRow::kUrl);
    // Skin exchange.
    rows.add<ExchangeItemComponent>(ExchangeItemComponent::kUrl);
}

}  // namespace meta
