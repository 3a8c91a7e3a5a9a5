#include "play/PlayClasses.h"

#include "play/HoldSlot.h"
#include "shell/ClassRegistry.h"

namespace play {

void addPlayClasses(shell::ClassRegistry& rows) {
    // One row per package item, in the order of the start-up table; a class
    // built for several items gets one row each.
    rows.add<HoldSlot>(HoldSlot::kUrl);
}

}  // namespace play
