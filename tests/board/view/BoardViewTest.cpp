// The board's views headless: cell looks, overlay animations, the
// whole-board sequences and line streaks in game time, hint markers, and
// teardown in the middle of an effect.

#include "board/view/BoardView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/ScreenScale.h"
#include "board/view/BoardPackage.h"
#include "board/view/TileView.h"
#include "engine/Files.h"
#include "support/UiDriver.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/TimerService.h"
#include "ui/Transition.h"
#include "ui/art/PictureAddress.h"

namespace {

using board::BoardView;
using board::TileView;
using board::Vec2f;

// One frame is 0.0078125 s, so a wait of 0.07 s is reached after 9 frames, at 0.0703 s.
constexpr float kFrameSec = 1.0f / 128;

// Puts a real board view into a headless UI tree and connects a board to it. Tests act on the
// board's cells and read the result from the tiles, while game time moves only when a test steps
// frames.
class BoardViewTest : public boardtest::BoardTest {
protected:
    // The order matters: resources and the view class must be in place before create(), and the
    // board is made from the finished view. If the view cannot be built, the assertion ends the
    // set-up and the test body is skipped.
    void SetUp() override {
        BoardTest::SetUp();
        engine::setResDir(TILEDROP_SOURCE_RES);
        board::setSkinSource({});
        BoardView::registerClass();
        view_ = BoardView::create();
        ASSERT_NE(view_, nullptr) << ui::lastBuildError();
        view_->setName("board");
        view_->setPosition(25, 300);
        ui_.root().addChild(view_);
        board_ = view_->makeBoard(nullptr);
    }
    // This also runs after a failed SetUp(), when both pointers are null and reset() does nothing.
    // The board goes before the view that shows its tiles. Skin source and class registration are
    // global, so they are undone for the next test.
    void TearDown() override {
        board_.reset();
        view_.reset();
        board::setSkinSource({});
        ui::unregisterClass(board::kBoardUrl);
        BoardTest::TearDown();
    }

    // The cast checks nothing at run time; it relies on board_ coming from makeBoard(), whose
    // cells carry a TileView.
    TileView& tile(int x, int y) { return static_cast<TileView&>(board_->GetCell(x, y)->tile()); }
    // Runs frames until `t` seconds have passed since the last mark().
    void until(float t) {
        // Stops at the first whole frame at or after `t`: 0.10 s ends at frame 13, which is 0.1016
        // s. A time already passed runs no frame.
        while (static_cast<float>(frames_) * kFrameSec < t) {
            ui_.step();
            ++frames_;
        }
    }
    // Only until() counts frames, so steps made directly through ui_ are not part of the time
    // since the mark.
    void mark() { frames_ = 0; }
    int markers() const {
        int n = 0;
        // Markers are children of the board view, not of the tiles, and are told apart by their
        // name; rfind() from 0 matches the prefix only.
        for (const auto& c : view_->children())
            if (c->name().rfind("hint_", 0) == 0)
                ++n;
        return n;
    }

    // 1/128 s frames: exact in binary, so the 0.07 s steps drift little.
    support::UiDriver ui_{support::UiDriver::Options{720, 1280, true, kFrameSec}};
    std::shared_ptr<BoardView> view_;
    std::unique_ptr<board::Board> board_;
    int frames_ = 0;
};

TEST_F(BoardViewTest, CellViewsSitOnTheGridAndTheHitTestFindsThem) {
    ASSERT_EQ(view_->slots().size(), 64u);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            ui::Component* v = tile(x, y).view();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->parent(), view_.get());
            EXPECT_FLOAT_EQ(v->x(), 55 + 80.0f * x);
            EXPECT_FLOAT_EQ(v->y(), 55 + 80.0f * y);
            // The position the board gives for a cell must hit that same cell in the view, so the
            // two grids cannot drift apart.
            const Vec2f p = board_->GetCell(x, y)->GetPosition();
            EXPECT_EQ(view_->cellAt(*board_, {p.x, p.y}), board_->GetCell(x, y));
        }
    struct HitCase {
        engine::Vec2 point;
        int x, y;  // -1: none
    };
    // A border between two cells belongs to the higher one: x = 94.9 is still column 0, while y =
    // 95 is already row 1. At the outer edges 20 is inside and 655 is outside.
    const HitCase kHits[] = {{{20, 20}, 0, 0},   {{19.9f, 100}, -1, -1}, {{655, 100}, -1, -1},
                             {{650, 650}, 7, 7}, {{94.9f, 95}, 0, 1},    {{335, 20}, 4, 0}};
    for (const auto& h : kHits) {
        SCOPED_TRACE(testing::Message() << h.point.x << "," << h.point.y);
        EXPECT_EQ(view_->cellAt(*board_, h.point), h.x < 0 ? nullptr : board_->GetCell(h.x, h.y));
    }
    // A point of an object elsewhere in the tree, in board coordinates.
    const ui::Object& c23 = *tile(2, 3).view();
    // The point is local to the tile, and the view's own place on the screen must not enter the
    // result.
    const engine::Vec2 centre = view_->toBoard(c23, {40, 40});
    EXPECT_EQ(view_->cellAt(*board_, centre), board_->GetCell(2, 3));
}

TEST_F(BoardViewTest, BlockPicturesFollowColourGemAndSkin) {
    const std::string red = ui::art::colorAddress(3);
    const std::string neutral = ui::art::neutralBlockAddress();
    struct Case {
        const char* name;
        int skin;
        std::string address;
        int gem;
        std::string shown;
        int gemPage;
    };
    // From skin 2 on, skin n shows set n - 1, so colour 3 under skin 3 is picture '3' of set 2. A
    // gem takes precedence over the skin, and only the special gem turns the controller to page 1.
    const Case kCases[] = {
        {"default skin keeps the address", 1, red, 0, red, 0},
        {"skin 0 keeps the address", 0, red, 0, red, 0},
        {"skin 3 shows set 2", 3, red, 0, ui::art::skinBlockAddress(2, '3'), 0},
        {"neutral block is never remapped", 3, neutral, 0, neutral, 0},
        {"a gem shows the gem block", 3, red, 4, ui::art::gemBlockAddress(), 0},
        {"the special gem turns the page", 1, red, 99, ui::art::gemBlockAddress(), 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Several cases in a row use the same address. Without the reset the cell would still hold
        // it, and setting it again would not pick a new picture.
        board_->ResetCells();
        // The skin source stays installed after this pass of the loop, so it keeps its own copy of
        // the number.
        const int skin = c.skin;
        board::setSkinSource([skin] { return skin; });
        board::BoardCell& cell = *board_->GetCell(1, 1);
        cell.SetGem(c.gem);
        cell.SetSkin(c.address);
        EXPECT_EQ(tile(1, 1).blockLoader()->url(), c.shown);
        EXPECT_EQ(tile(1, 1).gemLoader()->url(), ui::art::gemIconAddress(c.gem));
        EXPECT_EQ(tile(1, 1).view()->controller("gem")->selectedIndex(), c.gemPage);
    }

    // The address already held changes nothing, even after a skin change.
    board::setSkinSource([] { return 1; });
    board_->ResetCells();
    board_->GetCell(2, 2)->SetSkin(red);
    board::setSkinSource([] { return 4; });
    board_->GetCell(2, 2)->SetSkin(red);
    // Drawing the cell again would have shown a picture of set 3 here.
    EXPECT_EQ(tile(2, 2).blockLoader()->url(), red);

    // The first empty address on a new view does set the (empty) picture.
    TileView fresh;
    // The star makes the difference visible: if the empty address were skipped as already held,
    // this picture would remain.
    fresh.blockLoader()->setUrl("ui://Art/star");
    fresh.SetColor("");
    EXPECT_TRUE(fresh.hasColor());
    EXPECT_EQ(fresh.blockLoader()->url(), "");
}

TEST_F(BoardViewTest, PreviewLineHighlightAndClearEffect) {
    board::BoardCell& cell = *board_->GetCell(3, 3);
    ui::Transition* show = tile(3, 3).view()->transition("previewShow");
    cell.SetPreview(true);
    EXPECT_TRUE(show->isPlaying());
    until(0.3f);
    EXPECT_FLOAT_EQ(tile(3, 3).previewLoader()->alpha(), 1);
    cell.SetPreview(true);  // already on: nothing plays
    // The first show ended before 0.3 s, so a playing transition could only come from a restart.
    EXPECT_FALSE(show->isPlaying());
    cell.SetPreview(false);
    // Times here count from the start of the test, which leaves the fade out 0.3 s.
    until(0.6f);
    EXPECT_FLOAT_EQ(tile(3, 3).previewLoader()->alpha(), 0);

    // A blank cell takes no line highlight.
    cell.SetLineHighlight(true);
    EXPECT_FALSE(tile(3, 3).lineLight()->isVisible());
    EXPECT_EQ(tile(3, 3).view()->controller("lineLight")->selectedIndex(), 0);
    // A coloured one fades it in, and drops it again.
    cell.SetSkin(ui::art::colorAddress(5));
    cell.SetLineHighlight(true);
    EXPECT_TRUE(tile(3, 3).lineLight()->isVisible());
    EXPECT_EQ(tile(3, 3).view()->controller("lineLight")->selectedIndex(), 1);
    ui_.step();
    // After one frame the light is on but not yet at full alpha, which tells a fade from a jump.
    EXPECT_LT(tile(3, 3).lineLight()->alpha(), 1);
    until(0.9f);
    EXPECT_FLOAT_EQ(tile(3, 3).lineLight()->alpha(), 1);
    cell.SetLineHighlight(false);
    EXPECT_FALSE(tile(3, 3).lineLight()->isVisible());

    // The clear effect takes the block now shown, and plays on a blank cell too.
    cell.PlayClearEffect();
    EXPECT_EQ(tile(3, 3).clearEffectLoader()->url(), ui::art::colorAddress(5));
    ui_.step();
    EXPECT_TRUE(tile(3, 3).clearEffectLoader()->isVisible());
    until(1.3f);
    EXPECT_FALSE(tile(3, 3).clearEffectLoader()->isVisible());
    board::BoardCell& blank = *board_->GetCell(0, 0);
    blank.PlayClearEffect();
    // There is no block to copy on a blank cell, so the picture stays empty while the transition
    // runs all the same.
    EXPECT_EQ(tile(0, 0).clearEffectLoader()->url(), "");
    EXPECT_TRUE(tile(0, 0).view()->transition("clear")->isPlaying());
}

TEST_F(BoardViewTest, OverlayAnimations) {
    struct Case {
        const char* name;
        bool startShown;
        bool show, animate, scale;
        float duration;
        // Halfway through, then after the end.
        float midAlphaMin, midAlphaMax;
        bool endVisible;
        float endAlpha, endScale;
    };
    // Halfway in time a fade in may have reached 0.5 at most, and a fade out must still be at 0.5
    // or more, so both allow for a slow start. Hiding at once also takes the scale to 0, while a
    // fade out leaves it at 1.
    const Case kCases[] = {
        {"cover at once", false, true, false, false, 0.8f, 1, 1, true, 1, 1},
        {"fade in", false, true, true, false, 0.3f, 0.05f, 0.5f, true, 1, 1},
        {"fade and zoom in", false, true, true, true, 0.5f, 0.05f, 0.5f, true, 1, 1},
        {"fade out", true, false, true, false, 0.4f, 0.5f, 0.95f, false, 0, 1},
        {"hide at once", true, false, false, false, 0.4f, 0, 0, false, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        board::BoardCell& cell = *board_->GetCell(6, 1);
        // Brings the overlay to its starting state without animation. Colour 2 differs from the
        // colour 7 set next, so the address check at the end proves that the picture was replaced.
        cell.SetOverlay(c.startShown, ui::art::colorAddress(2), false, false, 0);
        ui::Loader* o = tile(6, 1).overlayLoader();
        cell.SetOverlay(c.show, c.show ? ui::art::colorAddress(7) : std::string(), c.animate,
                        c.scale, c.duration);
        // The marks below count from the call that starts the animation, not from the start of the
        // test.
        mark();
        until(c.duration / 2);
        EXPECT_GE(o->alpha(), c.midAlphaMin);
        EXPECT_LE(o->alpha(), c.midAlphaMax);
        if (c.scale) {
            EXPECT_GT(o->scale().x, 0);
            EXPECT_LT(o->scale().x, 1);
        }
        // The extra 0.05 s is about six frames, room for an end that falls between two frames.
        until(c.duration + 0.05f);
        EXPECT_EQ(o->isVisible(), c.endVisible);
        EXPECT_FLOAT_EQ(o->alpha(), c.endAlpha);
        EXPECT_FLOAT_EQ(o->scale().x, c.endScale);
        EXPECT_EQ(o->url(), c.show ? ui::art::colorAddress(7) : "");
    }
}

// What the overlays of a row should be showing at a moment of a sequence.
struct RowCheck {
    // Seconds since mark(). The checks of a case must be in rising order, because until() cannot
    // go back.
    float time;
    int row;
    bool shown;  // the target the row was last given
};

struct SequenceCase {
    const char* name;
    // Builds the routine when the loop reaches the case, after the cells have been reset and
    // covered.
    std::function<engine::Routine(board::Board&)> start;
    bool coverFirst;  // the board was covered before the sequence began
    std::vector<RowCheck> checks;
    // Together with doneAt this brackets the end of the sequence to within 0.06 s.
    float runningAt;  // the sequence still runs then
    float doneAt;     // and has ended by then
    bool coveredAtEnd;
};

TEST_F(BoardViewTest, WholeBoardSequencesInGameTime) {
    // Rows follow each other every 0.07 s. The fill covers row 7 at 0.07 and row 0 at 8 * 0.07 =
    // 0.56, so row 0 is checked at 0.52 and 0.59. The sweep has the whole board covered from the
    // start, uncovers row 0 between 0.74 and 0.80 and row 7 about 7 * 0.07 = 0.49 s later. The
    // flash turns all rows at one moment, near 0.7. The fade out runs from row 0 down and ends
    // with its last row, without waiting for that row's fade.
    const SequenceCase kCases[] = {
        {"fill from the bottom",
         [](board::Board& b) { return b.FillFromBottom(); },
         false,
         {{0.03f, 7, false},
          {0.10f, 7, true},
          {0.10f, 6, false},
          {0.17f, 6, true},
          {0.52f, 0, false},
          {0.59f, 0, true}},
         0.73f,
         0.79f,
         true},
        {"fill then sweep",
         [](board::Board& b) { return b.FillThenSweep(); },
         false,
         {{0.0f, 0, true},
          {0.0f, 7, true},
          {0.74f, 0, true},
          {0.80f, 0, false},
          {0.80f, 1, true},
          {1.23f, 7, true}},
         1.24f,
         1.29f,
         false},
        {"flash the board",
         [](board::Board& b) { return b.FlashBoard(); },
         false,
         {{0.0f, 3, true}, {0.65f, 3, true}, {0.75f, 3, false}},
         1.37f,
         1.43f,
         false},
        {"fade out rows",
         [](board::Board& b) { return b.FadeOutOverlayRows(0.3f); },
         true,
         {{0.03f, 0, true}, {0.10f, 0, false}, {0.10f, 1, true}, {0.52f, 7, true}},
         0.53f,
         0.59f,
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        board_->ResetCells();
        // The overlays are set in both cases, shown or hidden, because the sequence before may
        // have left the board covered.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                board_->GetCell(x, y)->SetOverlay(c.coverFirst, ui::art::colorAddress(1), false,
                                                  false, 0);
        mark();
        engine::RoutineHandle h = ui::timers().startRoutine(c.start(*board_), {view_.get()});
        for (const RowCheck& r : c.checks) {
            until(r.time);
            SCOPED_TRACE(testing::Message() << "row " << r.row << " at " << r.time);
            // overlayShown() changes when a row is told to fade, not when the fade is over, so the
            // checks fix the moment each row starts.
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(tile(x, r.row).overlayShown(), r.shown);
        }
        until(c.runningAt);
        EXPECT_FALSE(h.isDone());
        until(c.doneAt);
        EXPECT_TRUE(h.isDone());
        until(c.doneAt + 0.8f);  // the last fades have ended
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y) {
                EXPECT_EQ(tile(x, y).overlayLoader()->isVisible(), c.coveredAtEnd);
                EXPECT_FLOAT_EQ(tile(x, y).overlayLoader()->alpha(), c.coveredAtEnd ? 1 : 0);
            }
        // The cells' own state never changes.
        EXPECT_TRUE(board_->IsEmpty());
    }
}

TEST_F(BoardViewTest, CoverShowsRandomColoursUnderTheSkin) {
    board::setSkinSource([] { return 2; });
    // The routine covers the board before its first wait, so the colours can be read without
    // stepping a frame.
    engine::RoutineHandle h = ui::timers().startRoutine(board_->FillThenSweep(), {view_.get()});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const auto picture = ui::art::parsePicture(tile(x, y).overlayLoader()->url());
            ASSERT_TRUE(picture.has_value());
            EXPECT_EQ(picture->kind, ui::art::Picture::Kind::Block);
            EXPECT_EQ(picture->b, 1);  // skin 2 shows set 1
            EXPECT_GE(picture->a, 1);
            EXPECT_LE(picture->a, ui::art::kRandomColorCount);
        }
    // Only the cover is of interest; stopping keeps the sweep from running on.
    h.stop();
}

TEST_F(BoardViewTest, LineStreaksStartTogetherAndCleanUp) {
    const engine::Color orange{250, 140, 20, 255};
    view_->PlayLineClearEffects(orange, {2, 5}, {0});
    std::vector<engine::Vec2> centres;
    // Each streak hangs on a graph that hosts it, and that sets it apart from the view's other
    // children.
    for (const auto& c : view_->children())
        if (auto* g = dynamic_cast<ui::Graph*>(c.get()); g && g->hosted()) {
            centres.push_back(g->position());
            EXPECT_TRUE(g->isPivotAsAnchor());
        }
    // The middle of the eight cells is 55 + 3.5 * 80 = 335. Row 2 has its cell centres at 55 + 2 *
    // 80 = 215, and its streak lies one unit before that, at 214; column 0 likewise gives 54. Row
    // streaks come before column streaks.
    const std::vector<engine::Vec2> expected = {{335, 214}, {335, 454}, {54, 335}};
    EXPECT_EQ(centres, expected);
    EXPECT_EQ(view_->runningEffects(), 3);
    ui_.wait(0.5f);
    EXPECT_EQ(view_->runningEffects(), 3);
    // That makes 1.05 s in all, by which time the streaks must have removed themselves.
    ui_.wait(0.55f);
    EXPECT_EQ(view_->runningEffects(), 0);

    engine::ParticleEmitter e(BoardView::rowEffectTemplate());
    // Read before the call, because TintEffect() changes the emitter's settings in place.
    const float scale = e.settings().localScale;
    BoardView::TintEffect(e, orange);
    EXPECT_EQ(e.settings().startColor, orange);
    EXPECT_FLOAT_EQ(e.settings().localScale, scale * board::GetScreenScale());
}

TEST_F(BoardViewTest, HintMarkersShowReplaceAndHide) {
    auto l = boardtest::piece({{0, 0}, {0, 1}, {1, 1}});
    boardtest::draw(*board_, {"........", "..#....."});
    // From {1, 0} the piece needs {1, 0}, {1, 1} and {2, 1}. The last is filled, so the hint is
    // refused as a whole and the two free cells get no marker either.
    EXPECT_FALSE(board_->ShowHint(*l, {1, 0}));
    EXPECT_EQ(markers(), 0);

    ASSERT_TRUE(board_->ShowHint(*l, {4, 4}));
    EXPECT_EQ(markers(), 3);
    ASSERT_TRUE(board_->ShowHint(*l, {4, 4}));  // replaces, never stacks
    EXPECT_EQ(markers(), 3);
    // {5, 5} is the cell that offset {1, 1} reaches from the anchor {4, 4}.
    ui::Loader* m = tile(5, 5).hintMarker();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->url(), "ui://Art/hint");
    EXPECT_FLOAT_EQ(m->width(), 75);
    EXPECT_EQ(m->position(), tile(5, 5).view()->position());

    // Starts at 1 fading out; a period of 1.25 s between 1 and 0.25.
    float lowest = 1, highest = 0;
    // 200 frames are 1.56 s, longer than one period, so both ends of the pulse are met wherever it
    // starts.
    for (int f = 0; f < 200; ++f) {
        ui_.step();
        lowest = std::min(lowest, m->alpha());
        highest = std::max(highest, m->alpha());
    }
    EXPECT_NEAR(lowest, 0.25f, 0.001f);
    EXPECT_NEAR(highest, 1.0f, 0.001f);

    board_->HideHintMarkers();
    EXPECT_EQ(markers(), 0);
    // The tile must let go of its marker as well, not only the view of its child.
    EXPECT_EQ(tile(5, 5).hintMarker(), nullptr);
    EXPECT_FALSE(board_->GetCell(5, 5)->hasHintMarker());
}

TEST(HintPulse, StaysWithinItsBoundsWhateverTheFrameTime) {
    struct Case {
        board::HintPulse from;
        float dt;
        float alpha;
        int direction;
    };
    // Alpha moves by 1.2 a second, down for direction 0 and up for 1: 1.0 - 0.12 = 0.88. From 0.3
    // the step would reach 0.18, so it is held at 0.25 and the direction turns. A step of 10 s
    // also stops at the first bound instead of bouncing on, and a step of 0 changes nothing.
    const Case kCases[] = {
        {{1.0f, 0}, 0.1f, 0.88f, 0},  {{0.3f, 0}, 0.1f, 0.25f, 1},  {{0.9f, 1}, 0.1f, 1.0f, 0},
        {{1.0f, 0}, 10.0f, 0.25f, 1}, {{0.25f, 1}, 10.0f, 1.0f, 0}, {{0.5f, 1}, 0.0f, 0.5f, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.alpha << " dir " << c.from.direction << " dt " << c.dt);
        const board::HintPulse next = c.from.step(c.dt);
        EXPECT_NEAR(next.alpha, c.alpha, 1e-5f);
        EXPECT_EQ(next.direction, c.direction);
    }
}

// Teardown in the middle of an effect: nothing of it runs afterwards.
TEST_F(BoardViewTest, BoardDestroyedMidSequenceIsNeverTouched) {
    bool finished = false;
    // Sets the flag only when the inner sequence returns to it. The arguments are taken by value
    // and live in the routine's own frame, whereas the captures of a temporary lambda would be
    // gone after the first wait. The flag itself must outlive the routine.
    struct Waiter {
        static engine::Routine after(engine::Routine inner, bool* flag) {
            co_await std::move(inner);
            *flag = true;
        }
    };
    engine::RoutineHandle flash =
        ui::timers().startRoutine(Waiter::after(board_->FlashBoard(), &finished), {view_.get()});
    // This one has no owner, and the view that owns the other stays alive, so both must end
    // because of the board alone.
    engine::RoutineHandle sweep = ui::timers().startRoutine(board_->FillThenSweep());
    ASSERT_TRUE(board_->ShowHint(*boardtest::piece({{0, 0}}), {0, 0}));
    // Both sequences last more than 1.2 s, so the board goes away in the middle of each.
    ui_.wait(0.3f);
    board_->DestroyCells();
    board_.reset();
    EXPECT_EQ(markers(), 0);
    // The 64 placeholders and the background remain, so the tiles and markers have left the view.
    EXPECT_EQ(view_->numChildren(), 65);  // background and placeholders
    // Long enough for either sequence to reach its end, so a step that still ran would have met
    // the destroyed board.
    ui_.wait(2.0f);
    EXPECT_TRUE(sweep.isDone());
    EXPECT_TRUE(flash.isDone());
    (void)finished;  // a board that is gone ends the sequence early
}

TEST_F(BoardViewTest, ViewDisposedMidEffectStopsEverything) {
    bool finished = false;
    struct Waiter {
        static engine::Routine after(engine::Routine inner, bool* flag) {
            co_await std::move(inner);
            *flag = true;
        }
    };
    engine::RoutineHandle flash =
        ui::timers().startRoutine(Waiter::after(board_->FlashBoard(), &finished), {view_.get()});
    // Streaks, hint markers and a preview are all under way when the view is disposed, besides the
    // flash.
    view_->PlayLineClearEffects({255, 255, 255, 255}, {1}, {6});
    ASSERT_TRUE(board_->ShowHint(*boardtest::piece({{0, 0}, {1, 0}}), {3, 3}));
    board_->GetCell(2, 2)->SetSkin(ui::art::colorAddress(4));
    board_->GetCell(2, 2)->SetPreview(true);
    ui_.wait(0.2f);
    view_->dispose();
    ui_.wait(2.0f);
    EXPECT_TRUE(flash.isDone());
    // The view owns the outer routine, so disposing it stops the routine at its co_await and the
    // line after that never runs.
    EXPECT_FALSE(finished);
    // The rules still answer; the views are simply gone.
    board_->GetCell(2, 2)->SetState(board::CellState::Occupied);
    board_->ClearFullLines();
    board_->HideHintMarkers();
    // Whether the piece fits is decided by the board's cells, so the answer is still true with no
    // view to draw a marker in.
    EXPECT_TRUE(board_->ShowHint(*boardtest::piece({{0, 0}}), {5, 5}));
    board_->DestroyCells();
}

TEST_F(BoardViewTest, SequenceAwaitedToItsEnd) {
    bool finished = false;
    struct Waiter {
        static engine::Routine after(engine::Routine inner, bool* flag) {
            co_await std::move(inner);
            *flag = true;
        }
    };
    // The handle is dropped at once, and the routine still runs on. The fill ends between 0.73 and
    // 0.79 s, so the flag must be unset at 0.7 and set at 0.8.
    ui::timers().startRoutine(Waiter::after(board_->FillFromBottom(), &finished), {view_.get()});
    ui_.wait(0.7f);
    EXPECT_FALSE(finished);
    ui_.wait(0.1f);
    EXPECT_TRUE(finished);
}

}  // namespace
