// The Challenge calendar page redrawing a month (RefreshMonth: the month's
// days, points, grid, title, badge and buttons) for a player with ten years
// of stored days, about 3,650. It should stay well under a millisecond in a
// release build.

#include <benchmark/benchmark.h>

#include <memory>

#include "data/TileDropGame.h"
#include "data/progress/DailyChallengeModel.h"
#include "data/tables/Tables.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "meta/DailyChallengePage.h"
#include "meta/MetaClasses.h"
#include "shell/ClassRegistry.h"
#include "ui/Factory.h"
#include "ui/Root.h"
#include "ui/TimerService.h"

namespace {

// Noon keeps the moment well inside the wanted day, away from midnight and night-time clock
// changes. The conversion uses the local time zone, so that must be set first.
std::int64_t localMs(int y, int mo, int d) {
    engine::CivilTime t{};
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = 12;
    return engine::fromLocalCivil(t);
}

// A player since March 2015, on 15 March 2025, who won some rounds most days.
struct TenYears {
    // Declared first and so destroyed last: the engine holds a pointer to it until the destructor
    // uninstalls it.
    engine::ManualClock clock{0};
    std::shared_ptr<ui::Root> root = ui::make<ui::Root>();
    std::shared_ptr<meta::DailyChallengePage> page;

    TenYears() {
        engine::setLogLevel(engine::LogLevel::Warn);
        engine::setResDir(TILEDROP_SOURCE_RES);
        engine::setLocalTimeZone("Europe/Berlin");
        data::loadAllTables();
        engine::installClock(&clock);
        // The order matters: the clock stands in 2015 when the model is fetched here, and moves to
        // 2025 before the days are edited.
        clock.setMs(localMs(2015, 3, 10));
        auto& challenges = data::TileDropGame::Instance().get<data::DailyChallengeModel>();
        clock.setMs(localMs(2025, 3, 15));
        int n = 0;
        for (auto& day : challenges.challenges.edit()) {
            // Points run 0, 1, ... 7 and start over, so every eighth day has none. Both fields get
            // the same value.
            day.points = day.showPoints = n++ % 8;
        }
        challenges.calendarYear = 2025;
        challenges.calendarMonth = 3;

        root->fitTo({720, 1280});
        ui::installRoot(root.get());
        // The classes are registered before the page is created from its address, so that the cast
        // below can find the page's own type.
        shell::ClassRegistry rows;
        meta::addMetaClasses(rows);
        rows.registerAll();
        page = std::dynamic_pointer_cast<meta::DailyChallengePage>(
            ui::createObject(meta::DailyChallengePage::kUrl));
        root->addChild(page);
    }
    // The page goes before the root, and the root is uninstalled before it is released, so no
    // installed pointer outlives its object. The clock is uninstalled last.
    ~TenYears() {
        page->dispose();
        page.reset();
        ui::installRoot(nullptr);
        root.reset();
        ui::collectDisposed();
        ui::timers().clear();
        engine::installClock(nullptr);
    }
};

// Both cases share this one world, built on first use and before either timed loop starts.
TenYears& world() {
    static TenYears w;
    return w;
}

// The page, or nullptr with the benchmark skipped.
meta::DailyChallengePage* pageOrSkip(benchmark::State& state) {
    meta::DailyChallengePage* page = world().page.get();
    if (!page)
        state.SkipWithError("the calendar page could not be built");
    return page;
}

void BM_RefreshCurrentMonth(benchmark::State& state) {
    meta::DailyChallengePage* page = pageOrSkip(state);
    if (!page)
        return;
    for (auto _ : state)
        page->RefreshMonth(2025, 3, 0);
    // Read after the loop, so it adds nothing to the time; it shows how many stored days the
    // figure stands for.
    state.counters["days"] = double(
        data::TileDropGame::Instance().get<data::DailyChallengeModel>().challenges.get().size());
}
BENCHMARK(BM_RefreshCurrentMonth)->Unit(benchmark::kMicrosecond);

// June 2020 lies 57 months before the current month, deep inside the stored days. Set against
// BM_RefreshCurrentMonth, it shows whether the cost depends on where the month lies.
void BM_RefreshMonthFiveYearsBack(benchmark::State& state) {
    meta::DailyChallengePage* page = pageOrSkip(state);
    if (!page)
        return;
    for (auto _ : state)
        page->RefreshMonth(2020, 6, 0);
}
BENCHMARK(BM_RefreshMonthFiveYearsBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
