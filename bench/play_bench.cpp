// One frame of a play screen at its busiest, headless, with a renderer that
// only counts draw calls; each should stay under a millisecond of CPU in a
// release build.
// Classic: every row and column streaking, the combo glow at tier 4, the
// praise sparks, the score's tier-5 flame with its burst, the badge's
// effect, and a dragged piece that previews a line, moved by the finger
// every frame.
// Adventure: a drop's forty gems flying one after another into the HUD
// counter while every row and column streaks.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "CountingRenderer.h"
#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/ShapeCatalog.h"
#include "board/Tile.h"
#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/tables/Tables.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "play/ClassicPlayViewController.h"
#include "play/ClassicScoreDisplay.h"
#include "play/JourneyPlayViewController.h"
#include "play/ComboStreakBadge.h"
#include "play/PlayClasses.h"
#include "shell/ClassRegistry.h"
#include "shell/SceneNames.h"
#include "ui/Root.h"
#include "ui/RootFrameListener.h"
#include "ui/TextureCache.h"
#include "ui/TimerService.h"
#include "ui/art/PictureAddress.h"

namespace {

class BenchClassic final : public play::ClassicPlayViewController {
public:
    using ClassicPlayViewController::Board;
    using ClassicPlayViewController::BoardPanel;
    using ClassicPlayViewController::ComboBadge;
    using ClassicPlayViewController::ScoreDisplay;
    using ClassicPlayViewController::Tray;
    using ClassicPlayViewController::comboEffectSequence;
    using ClassicPlayViewController::showPraiseEffect;
    double previewSize() const { return PreviewCells ? static_cast<double>(PreviewCells->size()) : 0; }
};

class BenchJourney final : public play::JourneyPlayViewController {
public:
    using JourneyPlayViewController::BoardPanel;
    // The score animation of a drop whose cleared lines held `n` gems of the
    // round's goal kind.
    void flyGems(int n) {
        std::vector<board::CollectFlyInfo> gems;
        const int kind = gemGoals.front().gemKind;
        const auto target = getGemFlyTarget(kind);
        for (int i = 0; i < n; ++i) {
            board::CollectFlyInfo r;
            r.startPos = boardToRoot(Board->GetCell(i % 8, (i / 8) % 8)->GetPosition());
            r.targetPos = target->position;
            r.targetSize = target->size;
            r.iconUrl = ui::art::gemIconAddress(kind);
            r.gemKind = kind;
            gems.push_back(r);
        }
        startRoutine(playScoreAnimation(DropPosition, {}, ui::art::colorAddress(1), {0}, {},
                                        std::move(gems)));
    }
    int gemsInFlight() const {
        int n = 0;
        for (const auto& f : gemFlyers_)
            n += f.expired() ? 0 : 1;
        return n;
    }
};

class PostedEventFlusher final : public engine::FrameListener {
public:
    void onEndOfFrame() override { arch::bus().flushPosted(); }
};

// A headless app that plays one scene with `Screen` on it, its start played
// out for `settleFrames` frames.
template <typename Screen>
struct PlayWorld {
    bench::CountingRenderer renderer;
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "tiledrop-play-bench";
    engine::Prefs prefs;
    std::unique_ptr<engine::App> app;
    std::shared_ptr<ui::Root> root = ui::make<ui::Root>();
    std::unique_ptr<ui::RootFrameListener> frames;
    PostedEventFlusher flusher;
    Screen* screen = nullptr;
    int frame = 0;

    PlayWorld(const char* scene, const std::function<void(data::GameModel&)>& preset,
              int settleFrames) {
        engine::setLogLevel(engine::LogLevel::Warn);
        engine::setResDir(TILEDROP_SOURCE_RES);
        engine::installRenderer(&renderer);
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = dataDir;
        config.seed = 11;
        config.logLevel = engine::LogLevel::Warn;
        app = std::make_unique<engine::App>(config);
        data::loadAllTables();
        data::TileDropGame::ResetForTests(&prefs);
        data::GameModel& model = data::TileDropGame::Instance().gameModel();
        model.guideCompleted.set(1);
        preset(model);
        root->fitTo(renderer.designSize());
        ui::installRoot(root.get());
        frames = std::make_unique<ui::RootFrameListener>(*root);
        app->addFrameListener(frames.get(), 100);
        app->addFrameListener(&flusher, 1'000'000);
        shell::ClassRegistry rows;
        rows.add<board::BoardView>(board::kBoardUrl);
        play::addPlayClasses(rows);
        rows.registerAll();
        board::setSkinSource({});
        board::ShapeCatalog::Instance().BuildCatalog();
        app->registerScene(scene, [this](engine::App& a) {
            a.createObject("AudioManager").addComponent<board::AudioManager>();
            screen = &a.createObject("screen").addComponent<Screen>();
        });
        app->loadScene(scene);
        for (int i = 0; i < settleFrames; ++i)
            app->step();
    }
    ~PlayWorld() {
        app->shutdown();
        app->removeFrameListener(&flusher);
        app->removeFrameListener(frames.get());
        app.reset();
        ui::installRoot(nullptr);
        root.reset();
        ui::collectDisposed();
        ui::timers().clear();
        ui::tweens().clear();
        ui::textureCache().clear();
        engine::installRenderer(nullptr);
        std::filesystem::remove_all(dataDir);
    }
};

struct ClassicWorld : PlayWorld<BenchClassic> {
    engine::Vec2 finger;

    // The start board has swept in.
    ClassicWorld() : PlayWorld(shell::scenes::kClassicPlay, [](data::GameModel&) {}, 240) {
        // Row 7 waits for three cells: the dragged bar previews it.
        board::Board& b = *screen->Board;
        b.ResetCells();
        for (int x = 3; x < 8; ++x) {
            board::BoardCell* c = b.GetCell(x, 7);
            c->SetSkin(ui::art::colorAddress(1 + x % 8));
            c->SetState(board::CellState::Occupied);
        }
        screen->Tray->SetScriptedShapes(std::vector<int>{4, 4, 4});
        screen->Tray->DealShapes(false, 0, 3);
        for (int i = 0; i < 60; ++i)
            app->step();
        // A finger lifts the first bar and holds it over row 7's gap.
        const board::Vec3f at = screen->Tray->GetPiece(0)->position();
        app->queuePointer({engine::PointerPhase::Down, 0, at.x, at.y});
        const engine::Vec2 gap = screen->BoardPanel->localToRoot({135, 615});
        finger = {(gap.x + 0.35f * at.x) / 1.35f, (gap.y + 0.35f * at.y + 240) / 1.35f};
        for (int i = 0; i < 60; ++i) {
            app->queuePointer({engine::PointerPhase::Move, 0, finger.x, finger.y});
            app->step();
        }
        screen->comboEffectSequence(15);  // tier 4 on a phone that can
    }
    ~ClassicWorld() {
        app->queuePointer({engine::PointerPhase::Up, 0, finger.x, finger.y});
        app->step();
    }

    // Starts again whatever has played out, so every frame is a busy one.
    void keepBusy() {
        if (frame % 120 == 0) {
            const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
            screen->BoardPanel->PlayLineClearEffects({250, 180, 60, 255}, all, all);
            screen->showPraiseEffect(5);
            screen->ScoreDisplay->setStreak(20, true);
            screen->ComboBadge->setState(play::ComboBadgeState::Activated);
        }
        ++frame;
    }
    void step() {
        keepBusy();
        const float wobble = (frame % 2) ? 1.0f : -1.0f;
        app->queuePointer({engine::PointerPhase::Move, 0, finger.x + wobble, finger.y});
        app->step();
    }
};

void BM_ClassicBusyFrame(benchmark::State& state) {
    ClassicWorld world;
    const long before = world.renderer.calls;
    for (auto _ : state)
        world.step();
    state.counters["drawCalls/frame"] = benchmark::Counter(
        static_cast<double>(world.renderer.calls - before) / state.iterations());
    state.counters["preview"] = world.screen->previewSize();
}
BENCHMARK(BM_ClassicBusyFrame)->Unit(benchmark::kMicrosecond);

struct AdventureWorld : PlayWorld<BenchJourney> {
    // The second round of the first adventure, a gem round, past its intro.
    AdventureWorld()
        : PlayWorld(shell::scenes::kAdventurePlay,
                    [](data::GameModel& m) {
                        m.activityId.set(1);
                        m.currentRoundId.set(2);
                        m.playMode = data::PlayMode::Adventure;
                    },
                    480) {}

    // Every two seconds a drop that clears every line and sends forty gems,
    // so flights leave, fly and land in every frame.
    void step() {
        if (frame % 240 == 0) {
            const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
            screen->BoardPanel->PlayLineClearEffects({250, 180, 60, 255}, all, all);
            screen->flyGems(40);
        }
        ++frame;
        app->step();
    }
};

void BM_AdventureGemFlightsFrame(benchmark::State& state) {
    AdventureWorld world;
    const long before = world.renderer.calls;
    int flying = 0;
    for (auto _ : state) {
        world.step();
        flying = std::max(flying, world.screen->gemsInFlight());
    }
    state.counters["drawCalls/frame"] = benchmark::Counter(
        static_cast<double>(world.renderer.calls - before) / state.iterations());
    state.counters["mostInFlight"] = flying;
}
BENCHMARK(BM_AdventureGemFlightsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
