#pragma once
// A fixture for the Challenge screen: the play screens' fixture opening a
// Challenge screen whose fields the tests read, with the Challenge model
// started on 2024-03-01 in the zone Europe/Berlin and today's rounds rebuilt
// from day 1 (the day whose rounds are scripted), a stand-in home scene, and
// helpers that open the screen on a kind and find the hint markers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../board/BoardFixture.h"
#include "PlayScreenTestEnv.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/Clock.h"
#include "play/ChallengePlayViewController.h"
#include "play/ChallengeProgressBar.h"
#include "play/ChallengeProgressDialog.h"
#include "play/CounterButton.h"
#include "play/RoundStepIndicator.h"
#include "shell/SceneNames.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace play::test {

class TestChallenge final : public ChallengePlayViewController {
public:
    using ChallengePlayViewController::AddScore;
    using ChallengePlayViewController::Board;
    using ChallengePlayViewController::BoardPanel;
    using ChallengePlayViewController::ComboNum;
    using ChallengePlayViewController::EliminateTimes;
    using ChallengePlayViewController::FlyGemToCounter;
    using ChallengePlayViewController::GetCollectGoal;
    using ChallengePlayViewController::GoalProgress;
    using ChallengePlayViewController::InputEnabled;
    using ChallengePlayViewController::MovesLeft;
    using ChallengePlayViewController::NonEliminateTimes;
    using ChallengePlayViewController::OnHintAdResult;
    using ChallengePlayViewController::PauseMenu;
    using ChallengePlayViewController::PreviewCells;
    using ChallengePlayViewController::RoundEnded;
    using ChallengePlayViewController::Tray;
    using ChallengePlayViewController::WinRoundForTest;
    using ChallengePlayViewController::clearLabel;
    using ChallengePlayViewController::collectLabel;
    using ChallengePlayViewController::gemGoals;
    using ChallengePlayViewController::gemsCollected;
    using ChallengePlayViewController::getScore;
    using ChallengePlayViewController::goalTarget;
    using ChallengePlayViewController::hintButton;
    using ChallengePlayViewController::isRoundOver;
    using ChallengePlayViewController::kindController;
    using ChallengePlayViewController::movesText;
    using ChallengePlayViewController::openPauseMenu;
    using ChallengePlayViewController::restartRound;
    using ChallengePlayViewController::retryDialog;
    using ChallengePlayViewController::roundId;
    using ChallengePlayViewController::roundOver;
    using ChallengePlayViewController::scoreBar;
    using ChallengePlayViewController::scorePlacement;
    using ChallengePlayViewController::score_;
    using ChallengePlayViewController::showRetryWindow;
    using ChallengePlayViewController::stepIndicator;
    using ChallengePlayViewController::uiRoot;
    using ChallengePlayViewController::useHint;

    void move() {
        ui::InputEvent e;
        onTouchMove(e);
    }
    void endRound(bool won) { startRoutine(roundOver(won)); }
};

class ChallengeTest : public PlayScreenTest<TestChallenge> {
protected:
    ChallengeTest() = default;
    explicit ChallengeTest(bool render) : PlayScreenTest(render) {}

    // The first scripted day: 3 clear, 3 collect and 1 score round.
    static constexpr int kDay = 1;
    static constexpr int kFirstClear = 1001, kFirstCollect = 1004, kScoreRound = 1007;

    void SetUp() override {
        engine::setLocalTimeZone("Europe/Berlin");
        PlayScreenTest::SetUp();
        app->registerScene(shell::scenes::kHome, [](engine::App& a) { a.createObject("home"); });
        app->registerScene(kOtherScene, [](engine::App&) {});
        model().guideCompleted.set(1);
        challenges().ResetTodayChallenge(kDay);
    }
    void TearDown() override {
        PlayScreenTest::TearDown();
        engine::setLocalTimeZone("");
    }

    data::DailyChallengeModel& challenges() {
        return data::TileDropGame::Instance().get<data::DailyChallengeModel>();
    }
    data::DailyChallengeInfo& today() {
        return *challenges().FindChallengeAt(
            data::DailyChallengeModel::LocalMidnight(2024, 3, 1));
    }

    // Opens the screen on `kind` of `day` (today when 0), as the day window
    // leaves it, and lets the board's opening sweep end.
    TestChallenge& open(data::RoundKind kind, std::int64_t day = 0) {
        openOnly(kind, day);
        wait(kOpeningSec);
        return *screen_;
    }
    static constexpr double kOpeningSec = 1.8;
    // The same, returning at the screen's first frame.
    TestChallenge& openOnly(data::RoundKind kind, std::int64_t day = 0) {
        EXPECT_TRUE(challenges().SetCurrentChallenge(day ? day : today().time));
        challenges().currentRoundKind = kind;
        model().playMode = data::PlayMode::Challenge;
        return PlayScreenTest::open();
    }
    bool onHome() const { return app->sceneName() == shell::scenes::kHome; }
    // After the screen went home with its scene: forgets it and leaves the
    // home scene for another.
    void leaveHome() {
        screen_ = nullptr;
        object_ = nullptr;
        app->loadScene(kOtherScene);
        step();
    }
    static constexpr const char* kOtherScene = "Other";

    // The board cells holding a hint marker, as (x, y).
    std::vector<std::pair<int, int>> hintCells() {
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (s().Board->GetCell(x, y)->hasHintMarker())
                    cells.push_back({x, y});
        return cells;
    }
};

}  // namespace play::test
