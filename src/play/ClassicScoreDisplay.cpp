/*
 * Shows the score as a counting number, with a flame and a short burst whose strength follows the
 * combo streak. setStreak stores the count, and both the flame and the burst pick their effect
 * from it through flameTier. The two effect holders are made on first use, on graphs that
 * onConstruct has to find first.
 */
#include "play/ClassicScoreDisplay.h"

#include <array>

#include "play/EffectTable.h"
#include "ui/Graph.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace play {

namespace {

// Indexed by tier, 0 to 5, like the burst table below; both need an entry for each value flameTier
// can return.
constexpr std::array<std::string_view, 6> kFlames = {
    "", effects::kFlame1, effects::kFlame2, effects::kFlame3, effects::kFlame4, effects::kFlame5};
constexpr std::array<std::string_view, 6> kBursts = {
    "", effects::kBurst1, effects::kBurst2, effects::kBurst3, effects::kBurst4, effects::kBurst5};

}  // namespace

// Streaks 1 to 4 give tier 1, 5 to 9 tier 2, and 19 gives 19 / 5 + 1 = 4. The cap at 20 keeps the
// index inside the tables: 25 would otherwise give 6.
int ClassicScoreDisplay::flameTier(int streak) {
    if (streak <= 0)
        return 0;
    return streak >= 20 ? 5 : streak / 5 + 1;
}

std::string_view ClassicScoreDisplay::flameEffect(int streak) {
    return kFlames[static_cast<std::size_t>(flameTier(streak))];
}

std::string_view ClassicScoreDisplay::burstEffect(int streak) {
    return kBursts[static_cast<std::size_t>(flameTier(streak))];
}

void ClassicScoreDisplay::onConstruct() {
    scoreText_ = child<ui::TextField>(kScoreText);
    flameGraph_ = child<ui::Graph>(kFlameGraph);
    burstGraph_ = child<ui::Graph>(kBurstGraph);
    score_ = internal::CountingText(*this, *scoreText_);
}

void ClassicScoreDisplay::showScore(int value, bool animate) {
    score_.show(value, animate);
}

void ClassicScoreDisplay::setStreak(int count, bool burst) {
    StreakCount = count;
    refreshFlame();
    if (burst)
        ui::timers().startRoutine(StreakBurstSequence(), {this});
}

void ClassicScoreDisplay::refreshFlame() {
    if (!flame_)
        flame_.emplace(*flameGraph_);
    if (StreakCount <= 0) {
        flame_->clear();
        return;
    }
    // The same tier keeps its flame running.
    const std::string_view flame = flameEffect(StreakCount);
    // Showing it again would restart the effect on every drop.
    if (flame != flame_->effectName())
        flame_->show(flame);
}

engine::Routine ClassicScoreDisplay::StreakBurstSequence() {
    if (!burst_)
        burst_.emplace(*burstGraph_);
    if (StreakCount <= 0) {
        burst_->clear();
        co_return;
    }
    burst_->show(burstEffect(StreakCount));
    co_await engine::waitSeconds(kBurstSec);
    // Also a newer burst that replaced this one: each burst ends 5 s after it began.
    burst_->clear();
}

}  // namespace play
