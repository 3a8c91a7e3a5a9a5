/*
 * Runs the real play screen with its overridable steps replaced by ones that log a name and return
 * what the test set beforehand, so order, arguments and times can be compared exactly. A test
 * opens the screen through the fixture, deals a piece, moves it over the board and sends drag
 * events on the bus; the base class reacts and calls the overrides. Times in the record come from
 * the manual clock handed in at creation, which must outlive the screen.
 */
#pragma once
// A play screen whose virtual steps are scripted by the test and recorded:
// what the placement sequence calls, in which order, when, and with what;
// and a fixture that opens one.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arch/EventBus.h"
#include "board/PieceEvents.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "play/PlayViewControllerBase.h"
#include "play/ScoreData.h"
#include "ui/Factory.h"

#include "PlayTestEnv.h"

namespace play::test {

class ScriptedPlayScreen : public PlayViewControllerBase {
public:
    explicit ScriptedPlayScreen(engine::ManualClock& clock) : clock_(clock) {}

    // --- Script ---
    ScoreData scoreToGive;
    // Answer of isRoundOver at each call until the test changes it.
    bool endsRound = false;
    double animationSec = 0;  // how long playScoreAnimation runs
    bool gemTargets = false;  // every gem kind flies to (10, 10)
    // May stay empty. Runs inside onSuperShapePlaced, after that call has been logged.
    std::function<void()> onSuper;

    // --- Record ---
    std::vector<std::string> calls;
    // Also gets every call, and outlives the screen.
    std::shared_ptr<std::vector<std::string>> afterlife = std::make_shared<std::vector<std::string>>();
    // Stays -1 until isRoundOver first runs, so a real count of 0 can be told from "not asked
    // yet".
    int trayPiecesAtRoundTest = -1;
    // Clock times of the latest animation end and round end, -1 while the step has not happened.
    // Comparing them shows whether the round end waited for the animation.
    std::int64_t animationEndMs = -1, roundOverMs = -1;
    // One entry per scorePlacement call, empty ones included, so the same index in both lists
    // belongs to the same placement.
    std::vector<std::vector<int>> scoredRows, scoredColumns;
    std::vector<engine::Vec2> anchors;
    int saves = 0;

    using PlayViewControllerBase::Board;
    using PlayViewControllerBase::BoardPanel;
    using PlayViewControllerBase::ComboEffectHolder;
    using PlayViewControllerBase::DraggedPiece;
    using PlayViewControllerBase::DropPosition;
    using PlayViewControllerBase::GuideCopy;
    using PlayViewControllerBase::GuideHand;
    using PlayViewControllerBase::InputEnabled;
    using PlayViewControllerBase::LastPreviewLines;
    using PlayViewControllerBase::PauseButton;
    using PlayViewControllerBase::PauseMenu;
    using PlayViewControllerBase::PraiseEffectHolder;
    using PlayViewControllerBase::PreviewCells;
    using PlayViewControllerBase::RoundEnded;
    using PlayViewControllerBase::TestButton1;
    using PlayViewControllerBase::TestButton2;
    using PlayViewControllerBase::Tray;
    using PlayViewControllerBase::BeginnerGuideStep;
    using PlayViewControllerBase::comboEffectSequence;
    using PlayViewControllerBase::onTouchMove;
    using PlayViewControllerBase::openPauseMenu;
    using PlayViewControllerBase::scorePopupPosition;
    using PlayViewControllerBase::shakeScreen;
    using PlayViewControllerBase::showComboPopup;
    using PlayViewControllerBase::showGuideHand;
    using PlayViewControllerBase::showItemIntroductions;
    using PlayViewControllerBase::showNewRecordBanner;
    using PlayViewControllerBase::showPraiseEffect;
    using PlayViewControllerBase::showPraisePopup;
    using PlayViewControllerBase::showScorePopup;
    using PlayViewControllerBase::startRound;
    using PlayViewControllerBase::stopGuideHand;
    using PlayViewControllerBase::uiRoot;

    // A touch move of the stage, as the root would deliver it.
    void move() {
        // The event holds default values, so a piece must be put in position first, for instance
        // with over().
        ui::InputEvent e;
        onTouchMove(e);
    }

protected:
    void onCreate() override { setUiRoot(ui::create(kScreenPackage, kScreenComponent)); }

    // The kind is ignored: either no kind has a target or all share the one at (10, 10).
    std::optional<board::GemFlyTarget> getGemFlyTarget(int /*gemKind*/) override {
        if (!gemTargets)
            return std::nullopt;
        return board::GemFlyTarget{{10, 10, 0}, {40, 40}};
    }
    // Logged before the hook runs, so whatever the hook sets off appears after "super".
    void onSuperShapePlaced() override {
        record("super");
        if (onSuper)
            onSuper();
    }
    ScoreData scorePlacement(const std::vector<int>& rows, const std::vector<int>& columns,
                             const std::vector<board::CollectFlyInfo>& gems,
                             const board::ShapePiece& piece) override {
        record("score");
        scoredRows.push_back(rows);
        scoredColumns.push_back(columns);
        (void)gems;
        (void)piece;
        return scoreToGive;
    }
    // Counts the tray at the moment of the question, which shows whether the placed piece had left
    // it by then. A scripted end is a loss, since won is set to false.
    bool isRoundOver(bool& won) override {
        record("test");
        trayPiecesAtRoundTest = static_cast<int>(Tray->pieces().size());
        won = false;
        return endsRound;
    }
    // Turns input back on itself after the wait; with animationSec at 0.5, a test can look at
    // InputEnabled on both sides of that half second.
    engine::Routine playScoreAnimation(engine::Vec2 position, ScoreData, std::string,
                                       std::vector<int>, std::vector<int>,
                                       std::vector<board::CollectFlyInfo>) override {
        record("animate");
        anchors.push_back(position);
        co_await engine::waitSeconds(animationSec);
        animationEndMs = clock_.nowMs();
        InputEnabled = true;
    }
    // Logs and takes the time first, then runs the real round end to its finish.
    engine::Routine roundOver(bool won) override {
        record("over");
        roundOverMs = clock_.nowMs();
        co_await PlayViewControllerBase::roundOver(won);
    }
    void saveGame() override {
        ++saves;
        record("save");
    }

private:
    void record(const std::string& call) {
        calls.push_back(call);
        afterlife->push_back(call);
    }

    engine::ManualClock& clock_;
};

// Opens and closes one scripted screen and moves its pieces about.
class ScriptedScreenTest : public PlayTest {
protected:
    // The guide progress is set before the screen exists, so it is in place from the first step.
    // Holds one screen at a time: close() before opening another, or the pointers to the first are
    // lost.
    ScriptedPlayScreen& open(int guideCompleted = 1) {
        model().guideCompleted.set(guideCompleted);
        object_ = &app->createObject("screen");
        screen_ = &object_->addComponent<ScriptedPlayScreen>(ui.clock());
        step();
        return *screen_;
    }
    // The screen goes first, while the base fixture's app and clock are still there. A test that
    // closed it itself has left object_ null.
    void TearDown() override {
        if (object_)
            close();
        PlayTest::TearDown();
    }
    // Needs an open screen. The step lets the destruction run before the pointers are cleared.
    void close() {
        object_->destroy();
        step();
        object_ = nullptr;
        screen_ = nullptr;
    }
    ScriptedPlayScreen& s() { return *screen_; }

    // One scripted piece in the middle slot, popped in.
    board::ShapePiece& deal(int shapeId) {
        s().Tray->SetScriptedShapes(std::vector<int>{shapeId});
        s().Tray->DealShapes(false, 0, 1);
        // Half a second for the pop-in, so later moves start from a piece at rest.
        wait(0.5);
        return *s().Tray->GetPiece(0);
    }
    void over(board::ShapePiece& piece, int x, int y, float scale = 1) {
        placeOver(piece, *s().BoardPanel, *s().uiRoot, x, y, scale);
    }
    static void lift(board::ShapePiece& p) { arch::bus().send(board::DragStarEvent{&p}); }
    static void drop(board::ShapePiece& p) { arch::bus().send(board::DragEndEvent{&p}); }
    // Compares addresses, so two pieces of the same shape are told apart.
    bool inTray(const board::ShapePiece& p) const {
        const auto& pieces = screen_->Tray->pieces();
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const auto& q) { return q.get() == &p; });
    }

    engine::GameObject* object_ = nullptr;
    ScriptedPlayScreen* screen_ = nullptr;
};

}  // namespace play::test
