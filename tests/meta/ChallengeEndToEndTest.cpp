// A first Challenge day played as a player plays it, in process: the
// calendar page (on a stand-in of the home screen, which places it as its
// Challenge tab), its day window, the Challenge play scene with real drags
// of the tray pieces, a hint, the three clear rounds (the second lost on its
// move limit and retried), the way home with the result and the points
// flying into the month's trophy. Screenshots of each step are written to
// the build directory (challenge-e2e-*.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../play/PlayScreenTestEnv.h"
#include "board/ShapePiece.h"
#include "board/view/BoardView.h"
#include "board/view/PieceView.h"
#include "data/progress/DailyChallengeModel.h"
#include "engine/Clock.h"
#include "meta/CalendarDayCell.h"
#include "meta/ChallengeCalendarGrid.h"
#include "meta/ChallengeDayWindow.h"
#include "meta/ChallengeResultWindow.h"
#include "meta/ChallengeRoundRow.h"
#include "meta/DailyChallengePage.h"
#include "meta/MetaClasses.h"
#include "meta/MonthTrophyProgress.h"
#include "play/ChallengePlayViewController.h"
#include "play/ChallengeProgressDialog.h"
#include "play/CounterButton.h"
#include "play/RoundStepIndicator.h"
#include "shell/ClassRegistry.h"
#include "shell/FlyingRewardIcon.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "ui/Button.h"
#include "ui/Loader.h"
#include "ui/TextField.h"

namespace meta::test {
namespace {

using data::RoundKind;

// The Challenge screen as the scene builds it, with its board and tray in
// reach of the test (which drags the pieces as a finger would).
class ChallengeScreen final : public play::ChallengePlayViewController {
public:
    static inline ChallengeScreen* current = nullptr;
    using ChallengePlayViewController::Board;
    using ChallengePlayViewController::Tray;

private:
    void onStart() override {
        current = this;
        ChallengePlayViewController::onStart();
    }
    void onDestroy() override {
        current = nullptr;
        ChallengePlayViewController::onDestroy();
    }
};

// What the home screen does for this test: the calendar page as its tab.
class HomeStandIn final : public engine::Component {
public:
    static inline DailyChallengePage* page = nullptr;

private:
    void onCreate() override {
        page_ = std::dynamic_pointer_cast<DailyChallengePage>(
            ui::createObject(DailyChallengePage::kUrl));
        if (!page_)
            return;
        page_->setY(100);
        // Under the windows the page may already show, as a screen's panel goes.
        ui::installedRoot()->addChildAt(page_, 0);
        page = page_.get();
    }
    void onDestroy() override {
        page = nullptr;
        if (page_)
            page_->dispose();
    }
    std::shared_ptr<DailyChallengePage> page_;
};

class ChallengeEndToEndTest : public play::test::PlayScreenTest<ChallengeScreen> {
protected:
    ChallengeEndToEndTest() : PlayScreenTest(true) {}

    void SetUp() override {
        engine::setLocalTimeZone("Europe/Berlin");
        PlayScreenTest::SetUp();
        shell::ClassRegistry rows;
        rows.add<shell::FlyingRewardIcon>(shell::FlyingRewardIcon::kUrl);
        addMetaClasses(rows);
        rows.registerAll();
        // The real drag: the piece rides above the finger, 1.35 times its travel.
        board::PieceView::setDragModeSource([] { return 1; });
        device.safeTopPx = device.heightPx - 120;
        app->registerScene(shell::scenes::kHome, [](engine::App& a) {
            auto& bg = a.createObject("home");
            bg.addComponent<HomeStandIn>();
        });
        app->registerScene(shell::scenes::kChallengePlay, [](engine::App& a) {
            a.createObject("ChallengePlayViewController").addComponent<ChallengeScreen>();
        });
        // The store as a player's first day leaves it, written by the game.
        model().guideCompleted.set(1);
        challenges().ResetTodayChallenge(1);
        challenges().SaveChallenges();
    }
    void TearDown() override {
        board::PieceView::setDragModeSource({});
        PlayScreenTest::TearDown();
        engine::setLocalTimeZone("");
    }

    data::DailyChallengeModel& challenges() {
        return data::TileDropGame::Instance().get<data::DailyChallengeModel>();
    }
    data::DailyChallengeInfo& today() {
        return *challenges().FindChallengeAt(data::DailyChallengeModel::LocalMidnight(2024, 3, 1));
    }
    void load(const char* scene) {
        app->loadScene(scene);
        step();
        device.fps = 15;  // every frame renders: fewer of them
    }
    void shoot(const std::string& what) {
        ASSERT_TRUE(ui.saveScreenshot(shotDir() / ("challenge-e2e-" + what + ".png")));
    }
    static std::filesystem::path shotDir() { return TILEDROP_BINARY_DIR; }

    // The play screen's panel and its parts.
    ui::Component& panel() {
        auto* p = dynamic_cast<ui::Component*>(ui.root().childAt(0));
        EXPECT_TRUE(p && p->resourceUrl() == "ui://Challenge/ChallengePlay");
        return *p;
    }
    template <typename T>
    T& hud(const char* name) {
        return *panel().child<T>(name);
    }
    board::BoardView& boardView() { return *panel().findNearest<board::BoardView>("board"); }
    ChallengeScreen& screen() { return *ChallengeScreen::current; }
    // The tray pieces' views, left to right.
    std::vector<board::PieceView*> trayPieces() {
        std::vector<board::PieceView*> pieces;
        for (const auto& p : screen().Tray->pieces())
            if (auto* v = board::PieceView::of(*p))
                pieces.push_back(v);
        std::sort(pieces.begin(), pieces.end(),
                  [](auto* a, auto* b) { return a->component()->x() < b->component()->x(); });
        return pieces;
    }
    // Drags the `index`-th tray piece (left to right) with the finger so its
    // first cell lands on cell (x, y), and lets go.
    void dropAt(int index, int x, int y) {
        auto pieces = trayPieces();
        ASSERT_LT(index, static_cast<int>(pieces.size()));
        board::PieceView& view = *pieces[static_cast<std::size_t>(index)];
        ui::Component& c = *view.component();
        const engine::Vec2 down = ui.centerOf(c);
        ui.press(down);
        wait(0.5);  // grown to full size
        const auto probe = view.probeIn(ui.root());
        ASSERT_TRUE(probe);
        const engine::Vec2 at = c.localToOther({0, 0}, ui.root());
        const engine::Vec2 firstCell{probe->x - at.x, probe->y - at.y};
        const engine::Vec2 cell = boardView().localToOther(
            {board::Board::kGridOrigin + board::Board::kCellSize * x + 40,
             board::Board::kGridOrigin + board::Board::kCellSize * y + 40},
            ui.root());
        // The piece rides 240 above the finger and travels 1.35 times as far.
        const engine::Vec2 pieceAt{cell.x - firstCell.x, cell.y - firstCell.y};
        const engine::Vec2 pieceNow = at;
        const engine::Vec2 finger{down.x + (pieceAt.x - pieceNow.x) / 1.35f,
                                  down.y + (pieceAt.y - pieceNow.y) / 1.35f};
        for (int i = 1; i <= 10; ++i) {
            ui.move({down.x + (finger.x - down.x) * i / 10, down.y + (finger.y - down.y) * i / 10});
            step();
        }
        wait(0.6);  // the piece settles under the finger
        ui.move(finger);  // the preview follows the finger's last move
        step();
        ui.release(finger);
        step();
    }
    std::vector<std::pair<int, int>> hintCells() {
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                if (screen().Board->GetCell(x, y)->hasHintMarker())
                    cells.push_back({x, y});
        return cells;
    }
    std::string toast() {
        ui::Component* t = shell::UIHelper::Toast();
        return t && t->parent() ? t->find<ui::TextField>(shell::UIHelper::kToastText)->text() : "";
    }
    int flyingTrophies(DailyChallengePage& page) {
        int n = 0;
        const std::string url = page.child<MonthTrophyProgress>("progress")->TrophyIcon()->url();
        for (const auto& c : page.children())
            if (auto* l = dynamic_cast<ui::Loader*>(c.get()); l && l->url() == url)
                ++n;
        return n;
    }
};

TEST_F(ChallengeEndToEndTest, AFirstDaysClearRoundsFromTheCalendarToTheTrophy) {
    // 1. The calendar selects today; play opens the day; the clear row
    // starts round 1 of 3.
    load(shell::scenes::kHome);
    wait(0.5);
    ASSERT_NE(HomeStandIn::page, nullptr);
    DailyChallengePage& page = *HomeStandIn::page;
    ChallengeCalendarGrid& grid = *page.child<ChallengeCalendarGrid>("grid");
    int selected = 0;
    for (int i = 1; i <= ChallengeCalendarGrid::kCells; ++i)
        if (grid.Cell(i).isSelected()) {
            ++selected;
            EXPECT_EQ(ChallengeCalendarGrid::DayStartOf(grid.Cell(i)), today().time);
        }
    EXPECT_EQ(selected, 1) << "today, alone";
    shoot("1-calendar");
    tap(*page.child<ui::Button>("play"));
    wait(0.5);
    ASSERT_NE(page.DayWindow(), nullptr);
    ASSERT_TRUE(page.DayWindow()->isShowing());
    tap(page.DayWindow()->Row(RoundKind::DailyClear).StartButton());
    step(2);
    device.fps = 15;
    wait(1.8);
    ASSERT_EQ(app->sceneName(), shell::scenes::kChallengePlay);
    ASSERT_NE(ChallengeScreen::current, nullptr);
    EXPECT_EQ(hud<ui::Label>("clearCounter").title(), "0/24");
    EXPECT_EQ(hud<play::RoundStepIndicator>("steps").Step(), 0);

    // 2. The hint marks the first drop; the known drops win; the step moves
    // and round 2 starts.
    tap(hud<play::CounterButton>("hint"));
    wait(0.3);
    const auto marked = hintCells();
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_EQ(hud<play::CounterButton>("hint").Count(), 1);
    EXPECT_EQ(challenges().hintCount.get(), 1);
    shoot("2-hint");
    dropAt(0, marked.front().first, marked.front().second);
    wait(0.4);
    EXPECT_TRUE(hintCells().empty());
    EXPECT_EQ(hud<ui::Label>("clearCounter").title(), "8/24");
    for (int y : {5, 6, 7}) {
        if (y == marked.front().second)
            continue;
        dropAt(0, 5, y);
        wait(0.4);
    }
    EXPECT_EQ(hud<ui::Label>("clearCounter").title(), "24/24");
    wait(2.2);
    EXPECT_EQ(hud<play::RoundStepIndicator>("steps").Step(), 1);
    EXPECT_EQ(hud<ui::Label>("clearCounter").title(), "0/16") << "round 2 of 3";
    wait(1.8);

    // 3. Round 2 lost on its two moves: the toast, the fill, the dialog at
    // 1 of 3; retry replays it.
    dropAt(0, 0, 0);
    wait(0.4);
    dropAt(0, 0, 2);
    wait(0.5);
    EXPECT_EQ(toast(), model().GetMessage("toast_out_of_moves"));
    wait(2.2);
    play::ChallengeProgressDialog* dialog = nullptr;
    for (const auto& c : ui.root().children())
        if (auto* d = dynamic_cast<play::ChallengeProgressDialog*>(c.get()))
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isShowing());
    EXPECT_EQ(dialog->contentPane()->find<ui::TextField>("body/progress")->text(), "1/3");
    shoot("3-retry");
    tap(*dialog->contentPane()->find<ui::Button>("body/retry"));
    wait(2.0);
    EXPECT_EQ(panel().child<ui::TextField>("moves")->text(), "2");
    dropAt(0, 5, 6);
    wait(0.4);
    dropAt(0, 5, 7);
    wait(4.0);  // won: the banner, then round 3
    EXPECT_EQ(hud<play::RoundStepIndicator>("steps").Step(), 2);
    EXPECT_EQ(hud<ui::Label>("clearCounter").title(), "0/16") << "round 3 of 3";
    // Round 3: the column (three down), then the row it leaves behind.
    dropAt(0, 7, 5);
    wait(0.4);
    dropAt(0, 5, 7);
    wait(2.2);
    step(2);
    device.fps = 15;

    // Home on the Challenge tab with the result; closing it flies the three
    // points into the month's trophy.
    ASSERT_EQ(app->sceneName(), shell::scenes::kHome);
    EXPECT_EQ(model().homeTab.get(), 2);
    ASSERT_NE(HomeStandIn::page, nullptr);
    DailyChallengePage& home = *HomeStandIn::page;
    ASSERT_NE(home.ResultWindow(), nullptr);
    wait(1.0);
    EXPECT_TRUE(home.ResultWindow()->isShowing());
    shoot("4-result");
    const std::string before = home.child<ui::TextField>("progress/text")->text();
    tap(*home.ResultWindow()->contentPane()->find<ui::Button>("body/dismiss"));
    int most = 0;
    for (int frame = 0; frame < 15 * 3; ++frame) {
        step();
        most = std::max(most, flyingTrophies(home));
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(before, "0/217");
    EXPECT_EQ(home.child<ui::TextField>("progress/text")->text(), "3/217");
    shoot("5-trophy");

    // Stored: 3 points, the attempts, one hint spent.
    EXPECT_EQ(today().points, 3);
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, 1001), 1);
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, 1002), 2);
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, 1003), 1);
    EXPECT_EQ(challenges().hintCount.get(), 1);
}

}  // namespace
}  // namespace meta::test
