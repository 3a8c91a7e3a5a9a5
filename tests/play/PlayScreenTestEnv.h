#pragma once
// A fixture for a play screen: play's fixture with its classes, a data
// directory of its own with the preferences in a file there (so a test can
// copy the directory at a save point, as a kill would leave it), the ads
// stand-in started with its rewarded and interstitial controllers, scripted
// analytics (with the game's data sink), and helpers that open the screen and drop tray pieces on the
// board.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlayUiTestEnv.h"
#include "shell/RewardedAdsTestEnv.h"
#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "data/IAnalyticsSink.h"
#include "data/PreferenceStorage.h"
#include "data/TileDropGame.h"
#include "data/progress/TaskEvents.h"
#include "data/save/SavedRounds.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/TempDir.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "sdk/ScriptedClients.h"
#include "sdk/ScriptedConsent.h"
#include "services/AdsConfig.h"
#include "services/AnalyticsService.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"

namespace play::test {

// Every task event sent while it lives, as (condition, value).
struct TaskLog {
    TaskLog() {
        life.add(arch::bus().subscribe<data::ITaskEvent>([this](const data::ITaskEvent& e) {
            events.push_back({e.CondCode(), e.Value});
        }));
    }
    std::vector<std::pair<int, int>> events;
    arch::Lifetime life;
};

// `Screen` is a test subclass of a play screen that opens up the fields
// used here (Tray, BoardPanel, PreviewCells, score_, uiRoot) and has move(),
// a touch move of the stage.
template <typename Screen>
class PlayScreenTest : public PlayUiTest {
protected:
    PlayScreenTest() = default;
    explicit PlayScreenTest(bool render) : PlayUiTest(render) {}

    void SetUp() override {
        PlayUiTest::SetUp();
        useDataDir(dir_.path() / "data");
        rewarded = &platform.start(*app);
        interstitials =
            &app->createObject("interstitial").addComponent<services::InterstitialAdController>();
        step();
        sdk::scripted::deliver();
        analytics.events.clear();
    }
    void TearDown() override {
        if (object_)
            close();
        sdk::scripted::deliver();
        data::installAnalyticsSink(nullptr);
        services::RemoteConfigManager::ResetState();
        PlayUiTest::TearDown();
        platform.stop();
        engine::setDataDir({});
    }

    // The game's data in `dir`: its saves and its preference file, read
    // afresh as a new run of the game would.
    void useDataDir(const std::filesystem::path& dir) {
        data::TileDropGame::ResetForTests(&prefs);  // lets go of the old store first
        engine::setDataDir(dir);
        filePrefs_ = std::make_unique<engine::Prefs>(engine::dataDir() / "prefs.json");
        data::TileDropGame::ResetForTests(filePrefs_.get());
    }
    // What a kill leaves: the data directory as it is on disk now.
    std::filesystem::path copyDataDir(const std::string& name) const {
        const auto to = dir_.path() / name;
        std::filesystem::remove_all(to);
        std::filesystem::copy(engine::dataDir(), to, std::filesystem::copy_options::recursive);
        return to;
    }

    Screen& open() {
        object_ = &app->createObject("screen");
        screen_ = &object_->addComponent<Screen>();
        step();
        return *screen_;
    }
    void close() {
        object_->destroy();
        step();
        object_ = nullptr;
        screen_ = nullptr;
    }
    Screen& s() { return *screen_; }

    // Replaces the tray by the scripted shapes, in slots 0, 1 and 2.
    void dealScripted(std::vector<int> ids) {
        const int n = static_cast<int>(ids.size());
        s().Tray->SetScriptedShapes(std::move(ids));
        s().Tray->DealShapes(false, s().score_, n);
        wait(0.5);
    }
    // Drags tray piece `index` so its first cell lies on (x, y) and drops it.
    void dropAt(int index, int x, int y) {
        board::ShapePiece* piece = s().Tray->GetPiece(index);
        ASSERT_NE(piece, nullptr);
        dropPiece(*piece, x, y);
    }
    // The same for any piece on screen (the super shape too).
    void dropPiece(board::ShapePiece& piece, int x, int y) {
        arch::bus().send(board::DragStarEvent{&piece});
        placeOver(piece, *s().BoardPanel, *s().uiRoot, x, y);
        s().move();
        ASSERT_TRUE(s().PreviewCells.has_value()) << "the piece fits there";
        arch::bus().send(board::DragEndEvent{&piece});
    }

    // A rewarded ad loaded and ready; the test's end of it.
    std::shared_ptr<sdk::ScriptedAd> loadAd() {
        rewarded->LoadAllRewarded();
        auto ad = ads.completeLoad();
        sdk::scripted::deliver();
        return ad;
    }

    // Forgets every outstanding ad load, so the next case starts with none.
    void forgetAdLoads() {
        ads.loads.clear();
        for (auto& slot : rewarded->Slots())
            slot.isLoading = false;
    }

    // The save points, where a kill can strike right after the game saved.
    enum class SavePoint { PauseMenu, Background, ScreenLeft };
    static constexpr std::pair<const char*, SavePoint> kSavePoints[] = {
        {"pause menu", SavePoint::PauseMenu},
        {"app to the background", SavePoint::Background},
        {"screen left", SavePoint::ScreenLeft},
    };
    // Reaches `point`, then goes on as after a kill there: the screen is
    // closed and the data directory as it was on disk is the one in use.
    void killAt(SavePoint point) {
        switch (point) {
            case SavePoint::PauseMenu:
                s().openPauseMenu();
                break;
            case SavePoint::Background:
                app->setApplicationPaused(true);
                break;
            case SavePoint::ScreenLeft:
                close();
                break;
        }
        const auto killed = copyDataDir("killed");
        if (object_)
            close();
        app->setApplicationPaused(false);
        useDataDir(killed);
    }

    // Answers every outstanding load with a failure: no ad is ready or loading.
    void failLoads() {
        while (!ads.loads.empty())
            ads.failLoad();
        sdk::scripted::deliver();
    }

    int events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name;
        return n;
    }

    enginetest::TempDir dir_;
    shell::test::ScriptedAdsPlatform platform;
    sdk::ScriptedAdsSdk& ads = platform.ads;
    sdk::ScriptedAnalyticsClient& analytics = platform.analytics;
    services::RewardedAdController* rewarded = nullptr;
    services::InterstitialAdController* interstitials = nullptr;
    engine::GameObject* object_ = nullptr;
    Screen* screen_ = nullptr;

private:
    std::unique_ptr<engine::Prefs> filePrefs_;
};

}  // namespace play::test
