#pragma once
// ClassicScoreDisplay: the Classic HUD's score, with a steady flame whose
// size follows the combo streak and a short burst after clearing placements.
//
// Built by the toolkit from ui://Main/ScoreDisplay; the Classic screen sets
// its score and streak. The score counts up 0.5 s (exponential ease-out)
// from the value last asked for; a second count does not stop the first. The
// flame changes only when the streak's tier does. A burst shows for 5 s from
// its start, and then clears whatever burst the holder shows, a newer one
// included. The bursts run on the UI's timers, owned by the component, and
// stop when it is disposed; the effects live in the component's graphs.

#include <optional>
#include <string_view>

#include "engine/Routine.h"
#include "play/EffectHolder.h"
#include "play/internal/CountUp.h"
#include "ui/Component.h"

namespace ui {
class Graph;
class TextField;
}  // namespace ui

namespace play {

class ClassicScoreDisplay final : public ui::Component {
public:
    static constexpr const char* kUrl = "ui://Main/ScoreDisplay";
    static constexpr const char* kScoreText = "scoreText";
    static constexpr const char* kFlameGraph = "flameEffectGraph";
    static constexpr const char* kBurstGraph = "burstEffectGraph";
    static constexpr float kBurstSec = 5.0f;

    // The flame tier of a streak: 0 (none) for 0 and below, then 1 for 1-4,
    // 2 for 5-9, 3 for 10-14, 4 for 15-19, 5 from 20.
    static int flameTier(int streak);
    // The tier's steady flame and burst effects; empty for tier 0.
    static std::string_view flameEffect(int streak);
    static std::string_view burstEffect(int streak);

    void onConstruct() override;

    void showScore(int value, bool animate);
    // Sets the streak and its flame; with `burst` also starts a burst.
    void setStreak(int count, bool burst);

    int streakCount() const { return StreakCount; }
    void setStreakCount(int count) { StreakCount = count; }
    int shownScore() const { return score_.value(); }
    void setShownScore(int value) { score_.setValue(value); }
    // The flame shown; empty when none.
    std::string_view flameEffectPath() const {
        return flame_ ? std::string_view(flame_->effectName()) : std::string_view();
    }
    // The holders, once first used.
    const EffectHolder* flameHolder() const { return flame_ ? &*flame_ : nullptr; }
    const EffectHolder* burstHolder() const { return burst_ ? &*burst_ : nullptr; }

private:
    void refreshFlame();
    engine::Routine StreakBurstSequence();

    ui::TextField* scoreText_ = nullptr;  // owned by the component's tree
    ui::Graph* flameGraph_ = nullptr;
    ui::Graph* burstGraph_ = nullptr;
    int StreakCount = 0;
    std::optional<EffectHolder> flame_, burst_;
    internal::CountingText score_;
};

}  // namespace play
