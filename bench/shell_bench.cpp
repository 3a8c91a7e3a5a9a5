// The start-up scene from its creation to its leave request, with the desktop
// stand-ins answering at once: the container and its models, the strings, the
// classes and the panel, the shape prototypes, then the service chain
// (analytics, remote configuration, consent and the ads start-up, the first
// loads) until the screen asks for the next scene. The cold case also parses
// every table first, as a fresh process does before its first scene; the
// warm case starts with them loaded. Frames are headless and not drawn
// (a small surface), so the figure is the start-up's own work.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "data/TileDropGame.h"
#include "data/tables/Tables.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdController.h"
#include "services/GameUpdateManager.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"
#include "shell/PreloadViewController.h"
#include "shell/SceneNames.h"
#include "ui/Root.h"
#include "ui/RootFrameListener.h"
#include "ui/TimerService.h"
#include "ui/Tween.h"

namespace {

namespace fs = std::filesystem;

void resetServices() {
    services::MobileAdsController::ResetState();
    services::AnalyticsService::ResetState();
    services::RemoteConfigManager::ResetState();
    services::AdsConfigLoader::ResetCache();
}

// One start-up: returns the frames it took to ask for the next scene.
int runStartup(const fs::path& dataDir, engine::Prefs& prefs) {
    data::TileDropGame::ResetForTests(&prefs);
    resetServices();
    auto root = ui::make<ui::Root>();
    ui::installRoot(root.get());
    engine::AppConfig config;
    config.headless = true;
    config.windowWidth = 72;
    config.windowHeight = 156;
    config.windowSizeGiven = true;
    config.dataDir = dataDir;
    config.logLevel = engine::LogLevel::Off;
    int frames = 0;
    {
        engine::App app(config);
        ui::RootFrameListener frameListener(*root);
        app.addFrameListener(&frameListener, 100);
        for (const char* name : {shell::scenes::kHome, shell::scenes::kClassicPlay})
            app.registerScene(name, [](engine::App&) {});
        app.createObject("PreloadViewController").addComponent<shell::PreloadViewController>();
        app.createObject("ads").addComponent<services::MobileAdsController>();
        app.createObject("remote").addComponent<services::RemoteConfigManager>();
        app.createObject("update").addComponent<services::GameUpdateManager>();
        app.createObject("interstitials").addComponent<services::InterstitialAdController>();
        app.createObject("rewarded").addComponent<services::RewardedAdController>();
        app.createObject("appopen").addComponent<services::AppOpenAdController>();
        while (app.sceneName().empty() && frames < 5000) {
            app.step();
            ++frames;
        }
        app.removeFrameListener(&frameListener);
    }
    ui::installRoot(nullptr);
    root.reset();
    ui::collectDisposed();
    ui::timers().clear();
    ui::tweens().clear();
    return frames;
}

void BM_StartupToLeave(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    engine::setLogLevel(engine::LogLevel::Off);
    const fs::path dir = fs::temp_directory_path() / ("tiledrop-shell-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    data::loadAllTables();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Prefs prefs;
        engine::Prefs* previous = engine::installPrefs(&prefs);
        if (cold)
            data::resetAllTablesForTests();
        state.ResumeTiming();
        if (cold)
            data::loadAllTables();
        frames = runStartup(dir, prefs);
        state.PauseTiming();
        data::TileDropGame::ResetForTests();
        engine::installPrefs(previous);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    resetServices();
    fs::remove_all(dir);
}
BENCHMARK(BM_StartupToLeave)->Arg(1)->Arg(0)->ArgName("cold")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
