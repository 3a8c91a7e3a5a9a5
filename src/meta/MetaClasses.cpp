#include "meta/MetaClasses.h"

#include "meta/ExchangeItemComponent.h"
#include "meta/GetItemDisplay.h"
#include "meta/RewardItemIcon.h"
#include "meta/SignInDayCell.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addClassRows(shell::ClassRegistry& rows) {
    rows.add<SignInDayCell>(SignInDayCell::kUrl);
    rows.add<SignInDayCell>(SignInDayCell::kLargeUrl);
    rows.add<RewardItemIcon>(RewardItemIcon::kUrl);
    rows.add<GetItemDisplay>(GetItemDisplay::kUrl);
    rows.add<ExchangeItemComponent>(ExchangeItemComponent::kUrl);
}

}  // namespace meta
