#include "meta/MetaClasses.h"

#include "meta/JourneyLevelItem.h"
#include "shell/ClassRegistry.h"

namespace meta {

void addMetaClasses(shell::ClassRegistry& rows) {
    // One row per package item, in the order of the start-up table.
    rows.add<JourneyLevelItem>(JourneyLevelItem::kUrl);
}

}  // namespace meta
