/*
 * Turns a combo count into text, and a badge state into a controller page with a matching particle
 * effect. Count and state are set independently, but both setters use children looked up in
 * onConstruct, which must therefore run first.
 */
#include "play/ComboStreakBadge.h"

#include <array>

#include "data/MessageFormat.h"
#include "play/EffectTable.h"
#include "shell/WindowContent.h"
#include "ui/Controller.h"
#include "ui/Graph.h"
#include "ui/TextField.h"

namespace play {

namespace {

// Indexed by the enum's value, so the entries must keep the order of ComboBadgeState: Break1 is 3
// and picks kBadgeBreak1.
constexpr std::array<std::string_view, kComboBadgeStates> kStateEffects = {
    "", effects::kBadgePreActivated, effects::kBadgeActivated, effects::kBadgeBreak1,
    effects::kBadgeBreak2};

}  // namespace

std::string_view ComboStreakBadge::stateEffect(ComboBadgeState state) {
    return kStateEffects[static_cast<std::size_t>(state)];
}

void ComboStreakBadge::onConstruct() {
    badge_ = child<ui::Graph>(kBadgeGraph);
    stateController_ = &requireController(kStateController);
    countText_ = child<ui::TextField>(kCountText);
    setStreakCount(0);
}

void ComboStreakBadge::setStreakCount(int count) {
    count_ = count;
    countText_->setText(count <= 0 ? shell::message("hud_combo_idle")
                                   : data::FormatMessage(shell::message("hud_combo"), count));
}

void ComboStreakBadge::setState(ComboBadgeState state) {
    state_ = state;
    stateController_->setSelectedIndex(static_cast<int>(state));
    // The holder is created by the first state set, so stateEffectHolder() is null until then.
    if (!effect_)
        effect_.emplace(*badge_);
    // show() starts a fresh effect each time; an empty name clears the holder.
    effect_->show(stateEffect(state));
}

}  // namespace play
