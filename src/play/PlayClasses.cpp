#include "play/PlayClasses.h"

#include "play/GemItem.h"
#include "play/ItemButton.h"
#include "play/ScoreTargetBar.h"
#include "play/StateTitleButton.h"
#include "shell/ClassRegistry.h"

namespace play {

void addPlayClasses(shell::ClassRegistry& rows) {
    // Adventure HUD and windows.
    rows.add<GemItem>(GemItem::kHudUrl);
    rows.add<GemItem>(GemItem::kRowUrl);
    rows.add<ScoreTargetBar>(ScoreTargetBar::kUrl);
    for (const char* url : ItemButton::kUrls)
        rows.add<ItemButton>(url);
    // The Adventure map's play button and the level-complete window's next.
    rows.add<StateTitleButton>(StateTitleButton::kPlayUrl);
    rows.add<StateTitleButton>(StateTitleButton::kNextUrl);
}

}  // namespace play
