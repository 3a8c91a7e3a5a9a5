#pragma once
// A fixture for the Classic screen: play's fixture with its classes, a data
// directory of its own with the preferences in a file there (so a test can
// copy the directory at a save point, as a kill would leave it), the
// scripted ads and analytics started with the rewarded and interstitial
// controllers, and helpers that drop tray pieces on the board.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayUiTestEnv.h"
#include "shell/RewardedAdsTestEnv.h"
#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "data/PreferenceStorage.h"
#include "data/TileDropGame.h"
#include "data/progress/TaskEvents.h"
#include "data/save/SavedRounds.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/TempDir.h"
#include "play/ClassicPlayViewController.h"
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

class TestClassic final : public ClassicPlayViewController {
public:
    using ClassicPlayViewController::BeginnerGuideStep;
    using ClassicPlayViewController::BestAtStart;
    using ClassicPlayViewController::BestScoreLabel;
    using ClassicPlayViewController::Board;
    using ClassicPlayViewController::BoardPanel;
    using ClassicPlayViewController::ComboBadge;
    using ClassicPlayViewController::ComboNum;
    using ClassicPlayViewController::EliminateTimes;
    using ClassicPlayViewController::GameOverWindow;
    using ClassicPlayViewController::GuideHand;
    using ClassicPlayViewController::InputEnabled;
    using ClassicPlayViewController::NewBestWindow;
    using ClassicPlayViewController::NonEliminateTimes;
    using ClassicPlayViewController::PauseButton;
    using ClassicPlayViewController::PauseMenu;
    using ClassicPlayViewController::PreviewCells;
    using ClassicPlayViewController::RecordCelebrated;
    using ClassicPlayViewController::ReviveTimes;
    using ClassicPlayViewController::ReviveWindow;
    using ClassicPlayViewController::RoundEnded;
    using ClassicPlayViewController::ScoreDisplay;
    using ClassicPlayViewController::ShareTimes;
    using ClassicPlayViewController::Tray;
    using ClassicPlayViewController::buildBoardState;
    using ClassicPlayViewController::openPauseMenu;
    using ClassicPlayViewController::refreshComboBadge;
    using ClassicPlayViewController::roundOver;
    using ClassicPlayViewController::scorePlacement;
    using ClassicPlayViewController::score_;
    using ClassicPlayViewController::setScore;
    using ClassicPlayViewController::startRound;
    using ClassicPlayViewController::uiRoot;

    void move() {
        ui::InputEvent e;
        onTouchMove(e);
    }
    void endRound() { startRoutine(roundOver(false)); }
};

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

class ClassicTest : public shell::test::WithRewardedAds<PlayUiTest> {
protected:
    using WithRewardedAds::WithRewardedAds;

    void SetUp() override {
        WithRewardedAds::SetUp();
        useDataDir(dir_.path() / "data");
        interstitials =
            &app->createObject("interstitial").addComponent<services::InterstitialAdController>();
        step();
        sdk::scripted::deliver();
        analytics.events.clear();
    }
    void TearDown() override {
        if (object_)
            close();
        services::RemoteConfigManager::ResetState();
        WithRewardedAds::TearDown();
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

    TestClassic& open() {
        object_ = &app->createObject("classic");
        screen_ = &object_->addComponent<TestClassic>();
        step();
        return *screen_;
    }
    void close() {
        object_->destroy();
        step();
        object_ = nullptr;
        screen_ = nullptr;
    }
    // Closes the screen and drops the game it saved, so the next opens anew.
    void closeAndForget() {
        close();
        data::SavedRounds::Delete(data::PlayMode::Classic);
    }
    TestClassic& s() { return *screen_; }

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
        arch::bus().send(board::DragStarEvent{piece});
        placeOver(*piece, *s().BoardPanel, *s().uiRoot, x, y);
        s().move();
        ASSERT_TRUE(s().PreviewCells.has_value()) << "the piece fits there";
        arch::bus().send(board::DragEndEvent{piece});
    }

    int events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name;
        return n;
    }
    bool saved() const { return data::SavedRounds::Exists(data::PlayMode::Classic); }

    enginetest::TempDir dir_;
    services::InterstitialAdController* interstitials = nullptr;
    engine::GameObject* object_ = nullptr;
    TestClassic* screen_ = nullptr;

private:
    std::unique_ptr<engine::Prefs> filePrefs_;
};

}  // namespace play::test
