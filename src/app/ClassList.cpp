#include "app/ClassList.h"

#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "play/PlayClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"

namespace app {

void fillClassRegistry() {
    auto& rows = shell::ClassRegistry::Instance();
    rows.clear();
    rows.add<board::BoardView>(board::kBoardUrl);
    play::addPlayClasses(rows);
    rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
}

}  // namespace app
