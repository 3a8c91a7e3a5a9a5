/*
 * Creates the game's single event bus on the first bus() call.
 */
#include "arch/EventBus.h"

namespace arch {

EventBus& bus() {
    static EventBus instance;
    return instance;
}

}  // namespace arch
