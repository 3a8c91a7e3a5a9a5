#include "app/ClassList.h"

#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "meta/MetaClasses.h"
#include "play/PlayClasses.h"
#include "meta/MetaClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/StateLabel.h"

namespace app {

void fillClassRegistry() {
    auto& rows = shell::ClassRegistry::Instance();
    rows.clear();
    // Each layer adds its classes at their place in the start-up order; only
    // an address registered twice makes the order matter.
    rows.add<board::BoardView>(board::kBoardUrl);
    rows.add<shell::StateLabel>(shell::StateLabel::kUrl);
    play::addPlayClasses(rows);
    rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
    rows.add<shell::RewardPreviewPopup>(shell::RewardPreviewPopup::kUrl);
    meta::addMetaClasses(rows);
}

}  // namespace app
