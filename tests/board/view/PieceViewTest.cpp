// Shape piece views headless: drag events with their probe, the glide home,
// taps in the item modes with the swap guard, the fly-away order, teardown in
// the middle of every animation, and a screenshot of a dealt tray.

#include "board/view/PieceView.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "arch/EventBus.h"
#include "board/BoardNames.h"
#include "board/PieceEvents.h"
#include "board/Tile.h"
#include "board/view/TrayView.h"
#include "engine/Files.h"
#include "support/UiDriver.h"
#include "ui/Component.h"
#include "ui/Factory.h"
#include "ui/Graph.h"
#include "ui/Image.h"
#include "ui/Loader.h"
#include "ui/Package.h"
#include "ui/art/PictureAddress.h"

namespace {

using board::PieceView;
using board::ShapePiece;
using board::Vec3f;

// Records every piece event on the game's bus while it lives.
struct EventLog {
    // The handlers capture this, so a log must stay at the address where it was built. They store
    // bare target pointers that the tests compare but never follow, so an entry can still be
    // compared after its piece is disposed of. Comparing a whole vector checks the count, the
    // order and the targets at once.
    EventLog() {
        life.add(arch::bus().subscribe<board::DragStarEvent>(
            [this](const board::DragStarEvent& e) { starts.push_back(e.Target); }));
        life.add(arch::bus().subscribe<board::DragEndEvent>(
            [this](const board::DragEndEvent& e) { ends.push_back(e.Target); }));
        life.add(arch::bus().subscribe<board::ShapeRotateEvent>(
            [this](const board::ShapeRotateEvent& e) { rotates.push_back(e.Target); }));
        life.add(arch::bus().subscribe<board::ShapeSwapEvent>(
            [this](const board::ShapeSwapEvent& e) { swaps.push_back(e.Target); }));
    }
    std::vector<ShapePiece*> starts, ends, rotates, swaps;
    // Declared after the vectors, so it is destroyed before them and no handler can push into a
    // list that is already gone.
    arch::Lifetime life;
};

// Every piece here lives on one 720 x 1280 stage under the driver's root. The skin source, the
// drag mode source and the swap in flight belong to no single piece, so they are reset around the
// tests; otherwise one test's setting would change the next one's result.
class PieceViewTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::setResDir(TILEDROP_SOURCE_RES);
        // An empty function takes away whatever source an earlier test put in.
        board::setSkinSource({});
        PieceView::setDragModeSource({});
        ShapePiece::EndSwapFlight();
        stage_ = ui::make<ui::Component>();
        stage_->setName("stage");
        stage_->setSize(720, 1280);
        stage_->setOpaque(false);
        ui_.root().addChild(stage_);
    }
    void TearDown() override {
        PieceView::setDragModeSource({});
        ShapePiece::EndSwapFlight();
        BoardTest::TearDown();
    }

    // Corner3A: cells (0,0), (1,0), (0,1) in a 160 x 160 component.
    std::shared_ptr<ShapePiece> makePiece(Vec3f at, int slot = 0, int gem = 0,
                                          const char* res = "Corner3A") {
        // The gem kind also decides its place: gem 0 passes position -1 for no gem, and any other
        // kind goes to index 2, the third cell. With gem 3 the piece therefore reports gemId 3 on
        // cells()[2].
        auto piece = ShapePiece::CreatePiece(board::kMainPackage, 4, res, ui::art::colorAddress(3),
                                             gem, gem ? 2 : -1, slot, false);
        piece->setPosition(at);
        auto* view = PieceView::create(*piece).get();
        // EXPECT with a null check, because the ASSERT macros return without a value and cannot be
        // used in a function that returns the piece.
        EXPECT_NE(view, nullptr);
        if (view)
            view->AttachTo(*stage_);
        ui_.wait(0.5f);  // popped in and faded in
        return piece;
    }
    // Dereferences without a check, so the piece must still have its view. After DisposePiece the
    // view is null and this must not be called.
    static PieceView& viewOf(const ShapePiece& p) { return *PieceView::of(p); }

    support::UiDriver ui_;
    std::shared_ptr<ui::Component> stage_;
};

TEST_F(PieceViewTest, DragSendsStartAndEndWithTheTargetAndTheFirstCellAsProbe) {
    EventLog log;
    auto piece = makePiece({360, 1100, 0});
    PieceView& view = viewOf(*piece);
    EXPECT_FLOAT_EQ(piece->scale().x, 0.5f);

    // In normal mode the press alone lifts the piece: the start event is expected before any move
    // or further frame.
    ui_.press({360, 1100});
    ASSERT_EQ(log.starts, std::vector<ShapePiece*>{piece.get()});
    EXPECT_TRUE(view.dragging());
    // The target jumps at once, 1100 - 240 = 860, while the piece itself travels there and grows
    // over the next frames. That is why its position and scale are read only after the wait.
    EXPECT_EQ(view.targetPosition(), (Vec3f{360, 860, 0})) << "240 above the touch";
    EXPECT_FALSE(view.shadows().front()->isVisible());
    ui_.wait(0.5f);
    EXPECT_FLOAT_EQ(piece->scale().x, 1.0f);
    EXPECT_EQ(piece->position(), (Vec3f{360, 860, 0}));

    // The probe is the first cell's centre: 40 units left and up of the
    // piece's middle at full size.
    const auto probe = view.probeIn(ui_.root());
    ASSERT_TRUE(probe);
    // The 160 wide piece centred on (360, 860) begins at (280, 780). Its first cell is 80 wide, so
    // that cell's centre lies at 280 + 40 = 320 and 780 + 40 = 820.
    EXPECT_NEAR(probe->x, 320, 0.01);
    EXPECT_NEAR(probe->y, 820, 0.01);

    // The probe is read inside the handler, since that is the moment a listener would look for the
    // cell under the piece. It must still give the place held before the release, so the end event
    // has to go out before the glide home moves or shrinks anything.
    std::optional<engine::Vec2> probeAtEnd;
    auto onEnd = arch::bus().subscribe<board::DragEndEvent>([&](const board::DragEndEvent& e) {
        probeAtEnd = PieceView::of(*e.Target)->probeIn(ui_.root());
    });
    ui_.release({360, 1100});
    ASSERT_EQ(log.ends, std::vector<ShapePiece*>{piece.get()});
    ASSERT_TRUE(probeAtEnd);
    EXPECT_NEAR(probeAtEnd->x, 320, 0.01);
    EXPECT_NEAR(probeAtEnd->y, 820, 0.01);
}

TEST_F(PieceViewTest, ReleasedPieceGlidesBackToItsSlot) {
    EventLog log;
    auto piece = makePiece({160, 1100, 0});
    PieceView& view = viewOf(*piece);
    ui_.drag({160, 1100}, {400, 600}, 10);
    ASSERT_EQ(log.ends.size(), 1u);
    EXPECT_FALSE(view.dragging());
    EXPECT_TRUE(view.shadows().front()->isVisible());
    // Right after the release the piece is still away from its slot although the end event is out
    // and the shadow is back. The way home is an animation, not a jump.
    EXPECT_NE(piece->position(), (Vec3f{160, 1100, 0}));
    ui_.wait(1.0f);
    EXPECT_EQ(piece->position(), (Vec3f{160, 1100, 0}));
    EXPECT_FLOAT_EQ(piece->scale().x, 0.5f);

    // At rest a frame changes nothing, and a release without a drag sends nothing.
    piece->setPosition({160, 1100, 0});
    view.FollowStep(1.0f / 60);
    EXPECT_EQ(piece->position(), (Vec3f{160, 1100, 0}));
    // Calls the handler directly on a view that is not dragging. The count stays at the one event
    // from the real drag, so a stray release cannot report a second drop.
    view.HandleRelease({});
    EXPECT_EQ(log.ends.size(), 1u);
}

// The finger moves 100 to the right in both modes. Mode 1 stretches that to 135, so the target is
// 300 + 135 = 435, while mode 0 follows one to one to 400. The height stays at 1100 - 240 = 860
// because the finger never moves up or down.
TEST_F(PieceViewTest, DragModeSetsHowFarThePieceTravels) {
    struct Case {
        int mode;
        float targetX;
    };
    for (const Case c : {Case{1, 435}, Case{0, 400}}) {
        SCOPED_TRACE(c.mode);
        // The mode is copied into the function, because the source stays installed after the loop
        // variable is gone.
        PieceView::setDragModeSource([m = c.mode] { return m; });
        auto piece = makePiece({300, 1100, 0});
        ui_.press({300, 1100});
        ui_.move({400, 1100});
        EXPECT_FLOAT_EQ(viewOf(*piece).targetPosition().x, c.targetX);
        EXPECT_FLOAT_EQ(viewOf(*piece).targetPosition().y, 860);
        ui_.release({400, 1100});
        // The next case puts its piece on the same spot, so this one has to leave the stage first.
        piece->DisposePiece();
        ui_.step();
    }
}

// Whether a touch turns, swaps or lifts the piece, by mode and gesture.
TEST_F(PieceViewTest, TapsInTheItemModesAndNoTapAfterALift) {
    enum class Mode { Normal, Rotate, Swap };
    enum class Gesture { Tap, Hold, SmallMove, LongMove };
    // The drags column is compared with both the start and the end events, as every lift here is
    // finished by a release. For example, a hold in rotate mode expects {0, 0, 1}: no turn, no
    // swap request, and one start with one end.
    struct Case {
        const char* name;
        Mode mode;
        Gesture gesture;
        int rotation, swaps, drags;
    };
    const Case kCases[] = {
        {"normal tap lifts, no turn", Mode::Normal, Gesture::Tap, 0, 0, 1},
        {"rotate tap turns", Mode::Rotate, Gesture::Tap, 90, 0, 0},
        {"rotate hold lifts, no turn", Mode::Rotate, Gesture::Hold, 0, 0, 1},
        {"rotate small move lifts, no turn", Mode::Rotate, Gesture::SmallMove, 0, 0, 1},
        {"rotate long move lifts, no turn", Mode::Rotate, Gesture::LongMove, 0, 0, 1},
        {"swap tap asks", Mode::Swap, Gesture::Tap, 0, 1, 0},
        {"swap hold still asks", Mode::Swap, Gesture::Hold, 0, 1, 0},
        {"swap small move still asks", Mode::Swap, Gesture::SmallMove, 0, 1, 0},
        {"swap long move is no tap", Mode::Swap, Gesture::LongMove, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // One pending swap blocks requests from all pieces, so a case that asked for one must not
        // leave it behind for the next case.
        ShapePiece::EndSwapFlight();
        EventLog log;
        auto piece = makePiece({360, 1100, 0});
        if (c.mode == Mode::Rotate)
            piece->SetRotateMode(true);
        piece->swapMode = c.mode == Mode::Swap;
        const engine::Vec2 at{360, 1100};
        ui_.press(at);
        switch (c.gesture) {
            case Gesture::Tap:
                break;
            // In rotate mode 0.3 seconds is long enough for the touch to become a lift instead of
            // a turn. Swap mode ignores the time, so the same hold still counts as a tap there.
            case Gesture::Hold:
                ui_.wait(0.3f);
                break;
            // Four units are enough to lift the piece in rotate mode, yet too few to spoil a tap
            // in swap mode. The 120 units of the long move do spoil it.
            case Gesture::SmallMove:
                ui_.move({at.x + 4, at.y});
                break;
            case Gesture::LongMove:
                ui_.move({at.x + 120, at.y});
                break;
        }
        // Released in the same frame, before the lifted piece moves away
        // from under the finger: the toolkit would report it as a click.
        ui_.release(c.gesture == Gesture::LongMove ? engine::Vec2{at.x + 120, at.y} : at);
        ui_.step();
        EXPECT_EQ(piece->rotation(), c.rotation);
        EXPECT_EQ(log.swaps.size(), static_cast<std::size_t>(c.swaps));
        EXPECT_EQ(log.starts.size(), static_cast<std::size_t>(c.drags));
        EXPECT_EQ(log.ends.size(), static_cast<std::size_t>(c.drags));
        // The flag is read after the release, so it has to outlast the touch. It is set for the
        // rotate hold alone; the moves in rotate mode lift the piece without it.
        EXPECT_EQ(viewOf(*piece).longPressFired(),
                  c.mode == Mode::Rotate && c.gesture == Gesture::Hold);
        piece->DisposePiece();
        ui_.step();
    }
}

// Rotate mode only lends the rotation: the turns made in it are undone on leaving. Listeners hear
// of that through the same event as a tap, so a count of events is not a count of taps.
TEST_F(PieceViewTest, LeavingRotateModeTurnsBackWithOneMoreEvent) {
    EventLog log;
    auto piece = makePiece({360, 1100, 0});
    PieceView& view = viewOf(*piece);
    piece->SetRotateMode(true);
    // ASSERT, since the lines below go through the pointer.
    ASSERT_NE(view.rotateRing(), nullptr);
    EXPECT_EQ(view.rotateRing()->parent(), stage_.get());
    EXPECT_EQ(stage_->childIndex(view.rotateRing()) + 1, stage_->childIndex(view.component()))
        << "the ring sits directly under the piece";
    ui_.tap(*view.component());
    ui_.step();
    ui_.tap(*view.component());
    ui_.step();
    EXPECT_EQ(piece->rotation(), 180);
    EXPECT_FLOAT_EQ(view.component()->rotation(), 180);
    // Two quarter turns carry the second cell from (1, 0) to (-1, 0). The cell offsets must turn
    // together with the picture, or the piece would look one way and be described another.
    EXPECT_EQ(piece->cells()[1].offset, (board::Vec2f{-1, 0}));
    ASSERT_EQ(log.rotates.size(), 2u);

    // Going from 180 back to 0 is a single step with a single event, so the count rises from 2 to
    // 3 and not to 4.
    piece->SetRotateMode(false);
    EXPECT_EQ(piece->rotation(), 0);
    EXPECT_EQ(log.rotates.size(), 3u);
    EXPECT_EQ(piece->cells()[1].offset, (board::Vec2f{1, 0}));
    // The ring goes away over time, so its parent is checked after the wait. The view still
    // returns the ring then, only without a parent.
    ui_.wait(1.1f);
    EXPECT_EQ(view.rotateRing()->parent(), nullptr) << "the hidden ring leaves the screen";
    ui_.tap(*view.component());
    ui_.step();
    EXPECT_EQ(piece->rotation(), 0) << "out of rotate mode a tap does not turn";
}

// The guard is shared by all pieces: the first request makes its piece untouchable and is
// remembered in SwapInFlight until that piece is disposed of.
TEST_F(PieceViewTest, OneSwapInFlightBlocksEveryOtherSwapTap) {
    EventLog log;
    auto a = makePiece({160, 1100, 0}, 0);
    auto b = makePiece({560, 1100, 0}, 2);
    a->swapMode = b->swapMode = true;
    ui_.tap(*viewOf(*a).component());
    ui_.step();
    ASSERT_EQ(log.swaps, std::vector<ShapePiece*>{a.get()});
    EXPECT_FALSE(viewOf(*a).component()->isTouchable());
    EXPECT_EQ(ShapePiece::SwapInFlight(), a.get());

    ui_.tap(*viewOf(*b).component());
    ui_.step();
    EXPECT_EQ(log.swaps.size(), 1u) << "a second piece must not be swapped by one use";
    // Asking directly goes past the touch handling, which shows that the guard sits in the request
    // itself and not only in the tap.
    EXPECT_FALSE(b->RequestSwap());

    a->DisposePiece();  // replaced once its flight ended
    ui_.step();
    EXPECT_EQ(ShapePiece::SwapInFlight(), nullptr);
    ui_.tap(*viewOf(*b).component());
    ui_.step();
    // The first piece is disposed of but still held by its shared pointer, so its address cannot
    // belong to another piece and the comparison stays sound.
    EXPECT_EQ(log.swaps, (std::vector<ShapePiece*>{a.get(), b.get()}));
}

// Cells leave one after another, about 0.2 seconds apart, and a cell's own picture turns invisible
// when its flight starts. Slot 2 sends them from the first cell to the last, slots 0 and 1 from
// the last to the first.
TEST_F(PieceViewTest, FlyCellsGoInTheOrderOfTheirSlot) {
    struct Case {
        int slot;
        std::vector<int> order;  // cell indices by start time
    };
    for (const Case& c : {Case{2, {0, 1, 2}}, Case{0, {2, 1, 0}}, Case{1, {2, 1, 0}}}) {
        SCOPED_TRACE(c.slot);
        auto piece = makePiece({360, 1100, 0}, c.slot, 3);
        PieceView& view = viewOf(*piece);
        EXPECT_NE(view.gemIcon(), nullptr);
        EXPECT_EQ(piece->cells()[2].gemId, 3);
        int done = 0;
        view.FlyCellsTo(*stage_, {360, 100}, [&] { ++done; });
        // Reads the alphas anew at each call and returns the indices of the cells that have
        // already left, in cell order and not in flight order. That is why the order is checked
        // cell by cell below.
        auto hidden = [&] {
            std::vector<int> out;
            for (int i = 0; i < 3; ++i)
                if (view.cellViews()[static_cast<std::size_t>(i)]->alpha() == 0)
                    out.push_back(i);
            return out;
        };
        // No frame has run yet, so the first cell must leave within the call itself.
        EXPECT_EQ(hidden().size(), 1u);
        EXPECT_EQ(hidden().front(), c.order[0]);
        ui_.wait(0.21f);
        EXPECT_EQ(hidden().size(), 2u);
        EXPECT_EQ(view.cellViews()[static_cast<std::size_t>(c.order[1])]->alpha(), 0);
        EXPECT_NE(view.cellViews()[static_cast<std::size_t>(c.order[2])]->alpha(), 0);
        ui_.wait(0.2f);
        EXPECT_EQ(hidden().size(), 3u);
        // After 0.21 + 0.2 = 0.41 seconds all three cells have left, but the last one is still in
        // the air. The callback waits for its arrival, not for its start.
        EXPECT_EQ(done, 0);
        ui_.wait(0.6f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(view.flyingCount(), 0u);
        ui_.wait(0.5f);
        EXPECT_EQ(done, 1) << "once";
        piece->DisposePiece();
        ui_.step();
    }
}

// Disposing a piece in the middle of each of its animations: nothing fires
// afterwards and nothing is left on screen (AddressSanitizer watches too).
TEST_F(PieceViewTest, DisposingMidAnimationFiresNothing) {
    struct Case {
        const char* name;
        // Brings the piece into the middle of one animation and returns without waiting for its
        // end. The counter is passed by reference and lives in the loop body, which also holds the
        // long wait, so a late callback would still find it.
        std::function<void(ShapePiece&, PieceView&, int& fired)> start;
    };
    const Case kCases[] = {
        {"fly-away",
         [&](ShapePiece&, PieceView& v, int& fired) {
             v.FlyCellsTo(*stage_, {100, 100}, [&fired] { ++fired; });
             // At 0.25 seconds two cells have left and the third is still due, so disposal meets
             // both running flights and one that has not begun.
             ui_.wait(0.25f);
         }},
        {"glide home",
         [&](ShapePiece&, PieceView&, int&) {
             ui_.drag({360, 1100}, {300, 500}, 4);
             ui_.step();
         }},
        {"pop-in", [&](ShapePiece&, PieceView& v, int&) { v.PopIn(0.1f); }},
        {"would-clear mark", [&](ShapePiece& p, PieceView&, int&) { p.SetHighlight(1, true); }},
        {"greyed tint", [&](ShapePiece& p, PieceView&, int&) { p.SetGreyed(true); }},
        {"shown fade", [&](ShapePiece& p, PieceView&, int&) { p.SetShown(false); }},
        {"rotate ring",
         [&](ShapePiece& p, PieceView&, int&) {
             // The ring is shown for three frames and then told to hide, so disposal falls into
             // its way out.
             p.SetRotateMode(true);
             ui_.step(3);
             p.SetRotateMode(false);
         }},
        {"held in rotate mode",
         [&](ShapePiece& p, PieceView&, int&) {
             // The touch is held for one frame only, well before a hold would lift the piece. The
             // pending lift must die with the piece, or a start event would follow during the
             // wait.
             p.SetRotateMode(true);
             ui_.press({360, 1100});
             ui_.step();
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EventLog log;
        // Taken before the piece exists, so that its shadows, ring and flying cells all count as
        // leftovers if they remain.
        const std::size_t before = stage_->numChildren();
        auto piece = makePiece({360, 1100, 0});
        int fired = 0;
        c.start(*piece, viewOf(*piece), fired);
        // Some cases send events of their own before the disposal, as the glide home does with its
        // drag. The counts are therefore taken here, and only later events are held against the
        // piece.
        const std::size_t rotates = log.rotates.size(), starts = log.starts.size();
        const std::size_t ends = log.ends.size();
        piece->DisposePiece();
        // Ends the touch of the case that is still pressing; in the others no finger is down. With
        // the piece gone it must not produce an end event either way.
        ui_.release({360, 1100});
        ui_.wait(1.5f);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(log.rotates.size(), rotates);
        EXPECT_EQ(log.starts.size(), starts);
        EXPECT_EQ(log.ends.size(), ends);
        EXPECT_EQ(piece->view(), nullptr);
        EXPECT_EQ(static_cast<std::size_t>(stage_->numChildren()), before) << "nothing left behind";
    }
}

// The handler lets go of the last reference while the view is still in the middle of sending the
// event. The release code must get to its end without touching a piece that was destroyed under
// it.
TEST_F(PieceViewTest, DropHandlerMayDropTheLastReference) {
    auto piece = makePiece({360, 1100, 0});
    ShapePiece* raw = piece.get();
    auto onEnd = arch::bus().subscribe<board::DragEndEvent>([&](const board::DragEndEvent& e) {
        EXPECT_EQ(e.Target, raw);
        piece.reset();  // placed: the tray took it out and let it go
    });
    ui_.drag({360, 1100}, {360, 500}, 4);
    ui_.wait(0.5f);
    EXPECT_EQ(piece, nullptr);
    EXPECT_EQ(stage_->numChildren(), 0);
}

TEST_F(PieceViewTest, LooksFollowColourSkinGemAndMarks) {
    // Skins count from 1 and their picture sets lag one behind, so skin 3 with colour 3 shows
    // block '3' of set 2. Skins 0 and 1 both give the plain colour picture.
    struct Case {
        const char* name;
        int skin, gem;
        std::string cellPicture;  // of the first cell
    };
    const Case kCases[] = {
        {"default skin", 1, 0, ui::art::colorAddress(3)},
        {"skin 0 is the default", 0, 0, ui::art::colorAddress(3)},
        {"skin 3 shows set 2", 3, 0, ui::art::skinBlockAddress(2, '3')},
        {"gem on the third cell", 1, 3, ui::art::colorAddress(3)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        board::setSkinSource([s = c.skin] { return s; });
        auto piece = makePiece({360, 1100, 0}, 0, c.gem);
        PieceView& view = viewOf(*piece);
        EXPECT_EQ(view.cellViews()[0]->url(), c.cellPicture);
        EXPECT_EQ(view.shadows().size(), 3u);
        EXPECT_EQ(view.highlights().size(), 3u);
        // A gem changes only its own cell: the third cell takes the gem block picture and the icon
        // lies at that cell's position, while the first cell keeps its colour.
        if (c.gem) {
            EXPECT_EQ(piece->gemShowPos(), 2);
            EXPECT_EQ(view.cellViews()[2]->url(), ui::art::gemBlockAddress());
            ASSERT_NE(view.gemIcon(), nullptr);
            EXPECT_EQ(view.gemIcon()->url(), ui::art::gemIconAddress(3));
            EXPECT_EQ(view.gemIcon()->position(), view.cellViews()[2]->position());
            ASSERT_NE(view.gemBase(), nullptr);
        } else {
            EXPECT_EQ(view.gemIcon(), nullptr);
            EXPECT_EQ(view.gemBase(), nullptr);
        }
        piece->DisposePiece();
        ui_.step();
    }
    board::setSkinSource({});

    // A would-clear mark fades in once however often it is set, and out again.
    auto piece = makePiece({360, 1100, 0});
    ui::Image& mark = *viewOf(*piece).highlights()[1];
    piece->SetHighlight(1, true);
    ui_.wait(0.25f);
    piece->SetHighlight(1, true);
    // Read after the second call, so a value above 0 shows that setting the mark again does not
    // throw the fade back to its beginning.
    const float halfway = mark.alpha();
    EXPECT_GT(halfway, 0);
    ui_.wait(0.3f);
    EXPECT_FLOAT_EQ(mark.alpha(), 1);
    piece->ClearHighlights();
    ui_.wait(0.6f);
    EXPECT_FLOAT_EQ(mark.alpha(), 0);

    // The guide's copy: full size where the piece stands, greyed alike, and
    // it stays where it is put.
    piece->SetGreyed(true);
    // The copy has a view of its own that is not on a stage yet, so the test adds it. Unlike a
    // piece in the tray it is shown at scale 1, takes no touches and does not glide back after
    // being moved.
    auto copy = PieceView::CloneForDemo(*piece);
    ui::Component& shown = *viewOf(*copy).component();
    stage_->addChild(shown);
    EXPECT_FALSE(shown.isTouchable());
    EXPECT_FLOAT_EQ(shown.scale().x, 1);
    EXPECT_EQ(shown.position(), (engine::Vec2{360, 1100}));
    EXPECT_TRUE(copy->greyed());
    copy->setPosition({100, 100, 0});
    ui_.wait(0.5f);
    EXPECT_EQ(shown.position(), (engine::Vec2{100, 100}));
    EXPECT_FLOAT_EQ(viewOf(*copy).cellViews()[0]->grayLevel(), 1);
    copy->DisposePiece();
}

// A play screen's view side, for the tray: slot markers on a UI root and
// views for the dealt pieces.
class ScreenOwner : public boardtest::FakeOwner {
public:
    // Hands the two view calls of the tray to a real TrayView over the given root; the rest of the
    // owner stays the fake one. The view is public so that a test can read the same markers the
    // tray was given.
    explicit ScreenOwner(ui::Component& root) : view(root) {}
    std::vector<Vec3f> ReadSlotMarkers() override { return view.ReadSlotMarkers(); }
    void AttachPiece(ShapePiece& piece) override { view.AttachPiece(piece); }
    board::TrayView view;
};

// A screen package names its markers apart, as sibling names must differ;
// the tray reads every graph named after the prefix, in child order, also
// inside the screen's groups, as places on the screen.
TEST_F(PieceViewTest, SlotMarkersOfAPackageAreReadInChildOrder) {
    // Each extra child breaks one condition: SlotMarkerText has the prefix but is a text, and
    // marker is a graph without the prefix. SlotMarker2 sits in a group placed at y 100, so its
    // 1020 must come out as 1120.
    ui::addComponentSource("ui://TrayTest/Screen", R"({
      "width": 720, "height": 1280, "opaque": false,
      "children": [
        {"name": "SlotMarker0", "kind": "graph", "x": 140, "y": 1100, "width": 20, "height": 20,
         "pivot": [0.5, 0.5], "anchor": true},
        {"name": "SlotMarkerText", "kind": "text", "x": 10, "y": 10, "width": 20, "height": 20},
        {"name": "SlotMarker1", "kind": "graph", "x": 360, "y": 1110, "width": 20, "height": 20,
         "pivot": [0.5, 0.5], "anchor": true},
        {"name": "marker", "kind": "graph", "x": 5, "y": 5, "width": 20, "height": 20},
        {"name": "body", "kind": "group", "y": 100, "width": 720, "height": 1100,
         "children": [
           {"name": "SlotMarker2", "kind": "graph", "x": 580, "y": 1020, "width": 20,
            "height": 20, "pivot": [0.5, 0.5], "anchor": true}
         ]}
      ]})");
    auto screen = ui::create("TrayTest", "Screen");
    ASSERT_NE(screen, nullptr) << ui::lastBuildError();
    board::TrayView view(*screen);
    EXPECT_EQ(view.ReadSlotMarkers(),
              (std::vector<Vec3f>{{140, 1100, 0}, {360, 1110, 0}, {580, 1120, 0}}));
    // The package source was registered globally and would stay known to the tests that follow.
    ui::clearPackages();
}

TEST_F(PieceViewTest, TrayOfThreeOnScreen) {
    auto background = ui::make<ui::Graph>();
    background->setSize(720, 1280);
    background->setFillColor({36, 52, 92, 255});
    stage_->addChild(background);
    auto boardPicture = ui::make<ui::Image>();
    boardPicture->setUrl(ui::art::addressOf({ui::art::Picture::Kind::Board}));
    boardPicture->setSize(670, 670);
    boardPicture->setPosition(25, 260);
    stage_->addChild(boardPicture);
    int slot = 0;
    for (float x : {140.f, 360.f, 580.f}) {
        auto marker = ui::make<ui::Graph>();
        // Gives SlotMarker names ending in 0, 1 and 2, so siblings differ while the shared prefix
        // still matches. The markers are fully transparent since they only mark places.
        marker->setName(board::TrayView::kSlotMarkerName + std::to_string(slot++));
        marker->setPosition(x, 1100);
        marker->setFillColor({0, 0, 0, 0});
        stage_->addChild(marker);
    }
    ScreenOwner owner(*stage_);
    owner.gemGoals = std::map<int, int>{{2, 3}};
    // Fixes the random choices, so the dealt tray and its screenshot do not change from run to
    // run.
    seed(7);
    board::ShapeTray tray(owner);
    tray.SetScriptedShapes(std::vector<int>{4, 12, 20});
    tray.DealShapes(false, 0, 3);
    ASSERT_EQ(tray.pieces().size(), 3u);
    ui_.wait(0.6f);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ShapePiece& p = *tray.pieces()[static_cast<std::size_t>(i)];
        ASSERT_NE(PieceView::of(p), nullptr);
        ui::Component* c = PieceView::of(p)->component();
        EXPECT_EQ(c->parent(), stage_.get());
        EXPECT_EQ(c->x(), owner.view.ReadSlotMarkers()[static_cast<std::size_t>(i)].x);
        EXPECT_FLOAT_EQ(c->scale().x, 0.5f);
        EXPECT_FLOAT_EQ(c->alpha(), 1.0f);
        EXPECT_EQ(PieceView::of(p)->cellViews().size(), static_cast<std::size_t>(p.cellCount()));
    }
    tray.pieces()[2]->SetGreyed(true);
    ui_.wait(0.4f);
    EXPECT_FLOAT_EQ(PieceView::of(*tray.pieces()[2])->cellViews()[0]->grayLevel(), 1);

    // Dragging the first piece over the board draws it on top at full size.
    ui_.press({140, 1100});
    tray.BringToFront(*tray.pieces()[0]);
    ui_.move({300, 800});
    ui_.wait(0.3f);
    // A higher child index is drawn later and so lies on top. The dragged piece was the first of
    // the tray and must now come after the third.
    EXPECT_GT(stage_->childIndex(PieceView::of(*tray.pieces()[0])->component()),
              stage_->childIndex(PieceView::of(*tray.pieces()[2])->component()));
    const auto dir = std::filesystem::path(TILEDROP_BINARY_DIR);
    EXPECT_TRUE(ui_.saveScreenshot(dir / "board-tray-three-pieces.png"));
    ui_.release({300, 800});

    // The tray goes in the same frame as the release, while the first piece is still away from its
    // slot.
    tray.DestroyTray();
    ui_.step();
    // The background, the board picture and the markers stay on the stage, so the check looks for
    // a kind of child that the test itself never added.
    for (const auto& child : stage_->children())
        EXPECT_EQ(dynamic_cast<ui::Loader*>(child.get()), nullptr);
}

}  // namespace
