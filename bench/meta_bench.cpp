// The home scene loaded again, as after every play screen, up to the end of
// its first frame: the old scene torn down, the panel with its three pages
// and tab bar built from the packages, the resets, the start with its tab,
// badges and popup chain (none due here), and one headless frame. Frames
// are headless on a small surface, so drawing hardly counts. It should stay
// under 16 ms of CPU, one frame at 60 per second, in a release build.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/AudioManager.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "data/tables/Tables.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "meta/MainViewController.h"
#include "meta/MetaClasses.h"
#include "play/PlayClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/RewardPreviewPopup.h"
#include "shell/SceneNames.h"
#include "shell/StateLabel.h"
#include "ui/Factory.h"
#include "ui/Root.h"
#include "ui/RootFrameListener.h"
#include "ui/TimerService.h"
#include "ui/Tween.h"

namespace {

// A returning player: guide done, back on the day of the last visit, so no
// reset and no popup is due.
struct HomeWorld {
    engine::Prefs prefs;
    std::shared_ptr<ui::Root> root = ui::make<ui::Root>();
    std::unique_ptr<engine::App> app;
    std::unique_ptr<ui::RootFrameListener> frames;

    HomeWorld() {
        engine::setLogLevel(engine::LogLevel::Off);
        engine::setResDir(TILEDROP_SOURCE_RES);
        data::loadAllTables();
        engine::installPrefs(&prefs);
        data::TileDropGame::ResetForTests(&prefs);
        ui::installRoot(root.get());

        shell::ClassRegistry rows;
        rows.add<shell::StateLabel>(shell::StateLabel::kUrl);
        play::addPlayClasses(rows);
        rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
        rows.add<shell::RewardPreviewPopup>(shell::RewardPreviewPopup::kUrl);
        meta::addMetaClasses(rows);
        rows.registerAll();

        engine::AppConfig config;
        config.headless = true;
        config.windowWidth = 72;
        config.windowHeight = 156;
        config.windowSizeGiven = true;
        config.logLevel = engine::LogLevel::Off;
        app = std::make_unique<engine::App>(config);
        frames = std::make_unique<ui::RootFrameListener>(*root);
        app->addFrameListener(frames.get(), 100);
        engine::GameObject& audio = app->createObject("AudioManager");
        audio.setSurvivesSceneLoads(true);
        audio.addComponent<board::AudioManager>();
        app->registerScene(shell::scenes::kHome, [](engine::App& a) {
            a.createObject("MainViewController").addComponent<meta::MainViewController>();
        });

        data::GameModel& m = data::TileDropGame::Instance().gameModel();
        m.guideCompleted = 1;
        m.homeTab = 1;
        m.activeDays = 1;
        m.language = std::string("English");
        m.lastSignInTime = data::TimeUtil::NowMs();
        // One load first, so the packages' descriptions are read and checked.
        reload();
    }
    ~HomeWorld() {
        app->removeFrameListener(frames.get());
        app.reset();
        frames.reset();
        ui::installRoot(nullptr);
        root.reset();
        ui::collectDisposed();
        ui::timers().clear();
        ui::tweens().clear();
        data::TileDropGame::ResetForTests();
        engine::installPrefs(nullptr);
    }

    // The scene requested, loaded at the end of the next frame, and its
    // first frame run.
    void reload() {
        app->loadScene(shell::scenes::kHome);
        app->step();
        app->step();
    }
};

void BM_HomeSceneReloadToFirstFrame(benchmark::State& state) {
    static HomeWorld world;
    for (auto _ : state)
        world.reload();
}
BENCHMARK(BM_HomeSceneReloadToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
