#include "play/PlayClasses.h"

#include "play/AnimatedNumberLabel.h"
#include "play/ChallengeProgressBar.h"
#include "play/ClassicScoreDisplay.h"
#include "play/ComboStreakBadge.h"
#include "play/CountdownRing.h"
#include "play/CounterButton.h"
#include "play/GemItem.h"
#include "play/HoldSlot.h"
#include "play/ItemButton.h"
#include "play/LevelCompleteWindow.h"
#include "play/RoundStepIndicator.h"
#include "play/ScoreTargetBar.h"
#include "play/StateTitleButton.h"
#include "shell/ClassRegistry.h"

namespace play {

void addPlayClasses(shell::ClassRegistry& rows) {
    // One row per package item, in the order of the start-up table; a class
    // built for several items gets one row each. Add a screen's rows where
    // they fall in that order.
    rows.add<GemItem>(GemItem::kHudUrl);
    rows.add<GemItem>(GemItem::kRowUrl);
    rows.add<ScoreTargetBar>(ScoreTargetBar::kUrl);
    rows.add<ItemButton>(ItemButton::kSwapUrl);
    rows.add<ItemButton>(ItemButton::kSuperShapeUrl);
    rows.add<ItemButton>(ItemButton::kRotateUrl);
    rows.add<HoldSlot>(HoldSlot::kUrl);
    rows.add<ClassicScoreDisplay>(ClassicScoreDisplay::kUrl);
    rows.add<ComboStreakBadge>(ComboStreakBadge::kUrl);
    rows.add<AnimatedNumberLabel>(AnimatedNumberLabel::kUrl);
    rows.add<RoundStepIndicator>(RoundStepIndicator::kUrl);
    rows.add<CounterButton>(CounterButton::kUrl);
    rows.add<CountdownRing>(CountdownRing::kUrl);
    rows.add<ChallengeProgressBar>(ChallengeProgressBar::kUrl);
    // The Adventure map's play button and the level-complete window's next.
    rows.add<StateTitleButton>(StateTitleButton::kJourneyPlayUrl);
    rows.add<StateTitleButton>(LevelCompleteWindow::kNextButtonUrl);
}

}  // namespace play
