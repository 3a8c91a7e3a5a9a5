#include "app/ClassList.h"

#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/StateLabel.h"

namespace app {

void fillClassRegistry() {
    auto& rows = shell::ClassRegistry::Instance();
    rows.clear();
    rows.add<board::BoardView>(board::kBoardUrl);
    rows.add<shell::StateLabel>(shell::StateLabel::kUrl);
    rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
    rows.add<shell::RewardPreviewPopup>(shell::RewardPreviewPopup::kUrl);
}

}  // namespace app
