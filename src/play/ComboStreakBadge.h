#pragma once
// ComboStreakBadge: the Classic HUD's combo count, on a badge whose look
// shows whether the streak is building, running or about to break.
//
// Built by the toolkit from ui://Main/ComboBadge; the Classic screen sets its
// count and state after every placement. Each setState() selects the state's
// page and plays the state's effect from its start, also when the state did
// not change; Normal has no effect. The effect lives in the badge graph.

#include <optional>
#include <string_view>

#include "play/ComboBadgeState.h"
#include "play/EffectHolder.h"
#include "ui/Component.h"

namespace ui {
class Controller;
class Graph;
class TextField;
}  // namespace ui

namespace play {

class ComboStreakBadge final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/ComboBadge";
    static constexpr const char* kBadgeGraph = "badge";
    static constexpr const char* kStateController = "state";  // one page per state, in order
    static constexpr const char* kCountText = "count";

    // The effect of a state; empty for Normal.
    static std::string_view stateEffect(ComboBadgeState state);

    void onConstruct() override;

    // The count as "Combo ×n"; 0 and below show the bare word.
    void setStreakCount(int count);
    void setState(ComboBadgeState state);

    ComboBadgeState state() const { return state_; }
    int count() const { return count_; }
    void setCount(int count) { count_ = count; }
    const EffectHolder* stateEffectHolder() const { return effect_ ? &*effect_ : nullptr; }

private:
    ui::Graph* badge_ = nullptr;  // owned by the component's tree
    ui::Controller* stateController_ = nullptr;
    ui::TextField* countText_ = nullptr;
    ComboBadgeState state_ = ComboBadgeState::Normal;
    int count_ = 0;
    std::optional<EffectHolder> effect_;
};

}  // namespace play
