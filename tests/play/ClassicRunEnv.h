#pragma once
// What the end-to-end runs of the play screens share: where things are on
// the default headless screen (720 x 1560), read from the shipped packages
// as the toolkit lays them out; input scripts that drag a tray piece so its first
// cell lands on a board cell, as a finger would; and a headless engine::App
// that plays the Classic scene with the desktop stand-ins, for the runs the
// start-up cannot reach (it opens Classic only on a first run).

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "board/ShapeCatalog.h"
#include "board/Tile.h"
#include "board/view/BoardPackage.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/save/SavedRounds.h"
#include "data/tables/Tables.h"
#include "engine/App.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Prefs.h"
#include "play/ClassicPlayViewController.h"
#include "play/PlayClasses.h"
#include "sdk/DesktopAdPresenter.h"
#include "sdk/DesktopAds.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/BannerViewController.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"
#include "shell/ClassRegistry.h"
#include "shell/SceneNames.h"
#include "shell/ViewControllerBase.h"
#include "ui/Factory.h"
#include "ui/Root.h"
#include "ui/RootFrameListener.h"
#include "ui/Settings.h"
#include "ui/Strings.h"
#include "ui/TimerService.h"
#include "ui/Tween.h"
#include "ui/art/PictureAddress.h"

namespace play::test {

namespace fs = std::filesystem;

// The headless screen of the runs, in design units (720 wide, a phone's
// shape), drawn at half size: the screenshots stay readable, and the runs
// are quicker to draw under the sanitizers.
inline constexpr float kScreenW = 720, kScreenH = 1560;
inline constexpr int kPixelsW = 360, kPixelsH = 780;
inline const std::string kWindowOption = "360x780";

// The description of a component, "Main/ClassicPlay" or just "ClassicPlay"
// for the main package.
inline nlohmann::json package(std::string item) {
    if (item.find('/') == std::string::npos)
        item = "Main/" + item;
    std::ifstream in(fs::path(TILEDROP_SOURCE_RES) / "ui" / (item + ".json"));
    return nlohmann::json::parse(in);
}

inline const nlohmann::json* childOf(const nlohmann::json& parent, const std::string& name) {
    for (const auto& c : parent["children"])
        if (c["name"] == name)
            return &c;
    return nullptr;
}

inline float num(const nlohmann::json& j, const char* key) {
    return j.contains(key) ? j[key].get<float>() : 0.0f;
}

// The centre of the button `path` ("body/restart") of a Main component, on
// the screen: a full-screen pane keeps its body centred vertically, another
// window is centred whole; its footer keeps to the bottom edge. A path goes
// on into the components it passes ("body/clear/start": the start button of
// the clear row).
inline engine::Vec2 buttonCentre(const std::string& component, const std::string& path,
                                 bool fullScreen) {
    const nlohmann::json pane = package(component);
    engine::Vec2 at = fullScreen ? engine::Vec2{0, 0}
                                 : engine::Vec2{(kScreenW - num(pane, "width")) / 2,
                                                (kScreenH - num(pane, "height")) / 2};
    auto itemOf = [](const nlohmann::json& node) {
        const std::string src = node["src"];  // "ui://Package/Item"
        return package(src.substr(std::string("ui://").size()));
    };
    nlohmann::json inner;  // the component the path has entered, if any
    const nlohmann::json* node = &pane;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        if (node->contains("src") && !node->contains("children")) {
            inner = itemOf(*node);
            node = &inner;
        }
        node = childOf(*node, name);
        EXPECT_NE(node, nullptr) << component << ": " << path;
        if (!node)
            return {};
        at.x += num(*node, "x");
        at.y += num(*node, "y");
        if (fullScreen && name == "body" && inner.is_null())
            at.y = (kScreenH - num(*node, "height")) / 2;
        if (fullScreen && name == "footer" && inner.is_null())
            at.y = kScreenH - num(*node, "height");
    }
    const nlohmann::json button = itemOf(*node);
    return {at.x + num(button, "width") / 2, at.y + num(button, "height") / 2};
}

// A play screen's layout on the run's screen (the Classic screen's by
// default).
struct PlayLayout {
    engine::Vec2 board;  // the board view's top-left corner
    engine::Vec2 slots[3];
    engine::Vec2 pause;

    explicit PlayLayout(const std::string& component = "ClassicPlay") {
        const nlohmann::json screen = package(component);
        const nlohmann::json& body = *childOf(screen, "body");
        const float top = (kScreenH - num(body, "height")) / 2;
        const nlohmann::json& b = *childOf(body, "board");
        board = {num(b, "x"), top + num(b, "y")};
        for (int i = 0; i < 3; ++i) {
            const nlohmann::json& m = *childOf(body, "SlotMarker" + std::to_string(i));
            slots[i] = {num(m, "x"), top + num(m, "y")};
        }
        pause = buttonCentre(component, "pauseButton", true);
    }
    engine::Vec2 cell(int x, int y) const {
        const float s = board::Board::kCellSize;
        return {board.x + board::Board::kGridOrigin + s * x + s / 2,
                board.y + board::Board::kGridOrigin + s * y + s / 2};
    }
};

// An input script, written line by line.
class Script {
public:
    Script& line(const std::string& text) {
        lines_.push_back(text);
        return *this;
    }
    Script& wait(double seconds) { return line("wait " + std::to_string(seconds)); }
    Script& tap(engine::Vec2 p) { return line("tap " + xy(p)); }
    // A screenshot, with a frame to itself, so no input of the same frame shows.
    Script& screenshot(const fs::path& file) {
        wait(0.05);
        line("screenshot " + file.string());
        return wait(0.05);
    }
    // Presses the tray piece of shape `res` resting at `slot` (touching it
    // `grip` from its centre), drags it so its first cell lies on (x, y),
    // lets it grow and settle, moves once more so the board reads where it
    // is, and drops it. With drag mode 1 the piece travels 1.35 times the
    // finger's way and rides kLiftUnits above it.
    Script& drop(const PlayLayout& at, const std::string& res, int slot, int x, int y,
                 engine::Vec2 grip = {0, 0}) {
        return dropTurned(at, res, 0, slot, x, y, grip, 0);
    }
    // The same for a piece turned by `quarters` quarter turns clockwise,
    // held `holdSec` first (a piece in rotate mode drags after a long press).
    Script& dropTurned(const PlayLayout& at, const std::string& res, int quarters, int slot,
                       int x, int y, engine::Vec2 grip, double holdSec) {
        const nlohmann::json shape = package(res);
        const nlohmann::json& first = *childOf(shape, "cell00");
        engine::Vec2 offset{num(first, "x") - num(shape, "width") / 2,
                            num(first, "y") - num(shape, "height") / 2};
        for (int q = 0; q < ((quarters % 4) + 4) % 4; ++q)
            offset = {-offset.y, offset.x};
        const engine::Vec2 probe = at.cell(x, y);
        const engine::Vec2 centre{probe.x - offset.x, probe.y - offset.y};
        const engine::Vec2 down{at.slots[slot].x + grip.x, at.slots[slot].y + grip.y};
        const float g = board::PieceView::kDragGain;
        const engine::Vec2 finger{(centre.x + g * down.x) / (1 + g),
                                  (centre.y + g * down.y + board::PieceView::kLiftUnits) / (1 + g)};
        line("press " + xy(down));
        if (holdSec > 0)
            wait(holdSec);
        line("move " + xy(finger));
        wait(0.5);
        line("move " + xy({finger.x + 0.1f, finger.y}));
        wait(0.1);
        return line("release " + xy({finger.x + 0.1f, finger.y}));
    }
    void writeTo(const fs::path& file) const {
        std::ofstream out(file);
        for (const auto& l : lines_)
            out << l << "\n";
    }

private:
    static std::string xy(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    std::vector<std::string> lines_;
};

// Delivers what was posted on the game's bus during the frame.
class PostedEventFlusher final : public engine::FrameListener {
public:
    void onEndOfFrame() override { arch::bus().flushPosted(); }
};

// Starts the ads as the start-up screen does, on its first frame.
class AdsStarter final : public engine::Component {
protected:
    void onStart() override {
        services::AnalyticsService::InitAnalytics(nullptr);
        if (auto* ads = services::MobileAdsController::Instance())
            ads->StartAds([](services::AdsStartResult) {
                services::MobileAdsController::LoadStartupAds();
            });
    }
};

// Plays the Classic scene headless on `dataDir` with the script in `script`,
// as the game would after its start-up: the desktop stand-ins, the ads
// started, the preferences in the data directory. Returns the exit code.
inline int runClassicScene(const fs::path& dataDir, const fs::path& script, std::uint64_t seed) {
    auto loaded = engine::loadInputScript(script);
    EXPECT_TRUE(loaded.has_value());
    if (!loaded)
        return -1;
    engine::AppConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    config.usePrefsFile = true;
    config.seed = seed;
    config.windowWidth = kPixelsW;
    config.windowHeight = kPixelsH;
    config.windowSizeGiven = true;
    int code = -1;
    {
        engine::App app(config);
        EXPECT_TRUE(app.ok());
        data::loadAllTables();
        data::TileDropGame::ResetForTests(&engine::prefs());
        app.setInputScript(std::move(*loaded));
        // Sized as the start-up scene's first frame leaves it for the game.
        auto root = ui::make<ui::Root>();
        root->fitTo({kScreenW, kScreenH});
        ui::installRoot(root.get());
        ui::RootFrameListener frames(*root);
        app.addFrameListener(&frames, 100);
        PostedEventFlusher flusher;
        app.addFrameListener(&flusher, 1'000'000);
        ui::strings().install(engine::readResourceText("strings/English.xml").value_or(""));
        shell::ClassRegistry rows;
        rows.add<board::BoardView>(board::kBoardUrl);
        addPlayClasses(rows);
        rows.registerAll();
        board::setSkinSource([] { return data::TileDropGame::Instance().gameModel().skinId.get(); });
        board::PieceView::setDragModeSource(
            [] { return data::TileDropGame::Instance().gameModel().dragMode.get(); });
        board::ShapeCatalog::Instance().BuildCatalog();
        sdk::DesktopAdPresenter presenter([](const std::string& id) {
            return data::TileDropGame::Instance().gameModel().GetMessage(id);
        });
        sdk::desktopAds().setPresenter(&presenter);
        services::AnalyticsService::InstallDataSink();
        app.registerScene(shell::scenes::kClassicPlay, [](engine::App& a) {
            a.createObject("AudioManager").addComponent<board::AudioManager>();
            a.createObject("MobileAdsController").addComponent<services::MobileAdsController>();
            a.createObject("RemoteConfigManager").addComponent<services::RemoteConfigManager>();
            a.createObject("BannerViewController")
                .addComponent<services::BannerViewController>();
            a.createObject("InterstitialAdController")
                .addComponent<services::InterstitialAdController>();
            a.createObject("RewardedAdController").addComponent<services::RewardedAdController>();
            a.createObject("AdsStarter").addComponent<AdsStarter>();
            a.createObject("ClassicPlayViewController").addComponent<ClassicPlayViewController>();
        });
        app.loadScene(shell::scenes::kClassicPlay);
        code = app.run();
        sdk::desktopAds().setPresenter(nullptr);
        app.removeFrameListener(&flusher);
        app.removeFrameListener(&frames);
        ui::installRoot(nullptr);
        root.reset();
        ui::collectDisposed();
        ui::timers().clear();
        ui::tweens().clear();
    }
    data::TileDropGame::ResetForTests();
    engine::setDataDir({});
    services::MobileAdsController::ResetState();
    services::AnalyticsService::ResetState();
    services::RemoteConfigManager::ResetState();
    services::AdsConfigLoader::ResetCache();
    shell::ViewControllerBase::SafeAreaHeight = 0;
    board::PieceView::setDragModeSource({});
    board::setSkinSource({});
    ui::clearClasses();
    ui::strings().clear();
    return code;
}

// A round near its end, for any mode: every other cell taken, so only the
// single cell fits, and it fits anywhere without completing a line; after
// it the two big squares have nowhere to go.
inline data::BoardState nearlyOverRound(data::PlayMode mode, int score) {
    data::BoardState s;
    s.playMode = int(mode);
    s.score = score;
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if ((x + y) % 2 == 0)
                s.tiles.push_back({0, x, y, ui::art::colorAddress(1 + (x * 3 + y) % 8)});
    s.shapeStates = {{1, "Dot1", 0, -1, ui::art::colorAddress(3)},
                     {12, "Square3", 0, -1, ui::art::colorAddress(5)},
                     {12, "Square3", 0, -1, ui::art::colorAddress(6)}};
    s.spawnCount = 9;
    return s;
}

// A test with a directory of its own for the game's data, removed afterwards.
class PlayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("tiledrop-run-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(data());
    }
    void TearDown() override {
        engine::setDataDir({});
        fs::remove_all(dir_);
    }
    fs::path data() const { return dir_ / "data"; }
    // The saved round of `mode` in `dataDir`, as the game would read it.
    static std::optional<data::BoardState> savedIn(const fs::path& dataDir, data::PlayMode mode) {
        engine::setDataDir(dataDir);
        auto state = data::SavedRounds::Read(mode);
        engine::setDataDir({});
        return state;
    }

    fs::path dir_;
};

// The lines of analytics.jsonl that name `event`.
inline int analyticsLines(const fs::path& dataDir, const std::string& event) {
    std::ifstream in(dataDir / "analytics.jsonl");
    int n = 0;
    for (std::string l; std::getline(in, l);)
        n += l.find("\"" + event + "\"") != std::string::npos;
    return n;
}

inline int prefInt(const fs::path& dataDir, const std::string& key) {
    engine::Prefs prefs(dataDir / "prefs.json");
    return prefs.getInt(key, -1);
}

}  // namespace play::test
