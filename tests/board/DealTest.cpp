/*
 * Checks how the tray chooses its pieces: when the helper deals instead of the plain draw, how
 * many pieces are sure to fit, and how scripted shapes, gems, saved trays, swaps and the super
 * piece behave. Each tray reads board, game model, score and goals through its FakeOwner, so a
 * test sets those up before it deals. Chances are tested by dealing once for each of a fixed range
 * of seeds and comparing counts with bounds. The last test joins tray and board into whole games
 * and compares their move logs.
 */
#include "board/ShapeTray.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/PuzzleSolver.h"
#include "data/tables/RoundTable.h"

namespace {

using boardtest::FakeOwner;

// Gives the dealing tests the fixture's random source and catalogue; tests that count outcomes
// reseed before each deal.
class Deal : public boardtest::BoardTest {};

// A board with room left only for small shapes in places.
const std::vector<std::string> kCrowded = {"##..#...", "#...##..", "..#..#.#", "#.....##",
                                           "##.#....", "...##..#", "#.....##", "##.#.###"};

TEST_F(Deal, Branches) {
    // Rounds 7, 8 and 9 stand for the difficulties 0, 1 and 2 that the Adventure cases refer to.
    data::RoundTable::LoadForTests(R"([{"id": 7, "difficult": 0}, {"id": 8, "difficult": 1},
                                       {"id": 9, "difficult": 2}])");
    struct Case {
        const char* name;
        data::PlayMode mode;
        int progress;
        int round;
        int skill;
        int lossStreak;
        bool revived;
        bool crowded;
        float threshold;
        // Expected over 200 seeds: how often the helper dealt (min and max).
        int helperMin, helperMax;
    };
    // Fixed results use equal bounds: 200 and 200 means the helper deals for every seed, 0 and 0
    // that it never does. Chances get a margin of 30 around the mean: 7 in 10 of 200 is 140, hence
    // 110 to 170, and 4 in 10 is 80, hence 50 to 110.
    const Case cases[] = {
        {"Classic far below the threshold", data::PlayMode::Classic, 1000, 0, 0, 0, false, true,
         4000, 200, 200},
        {"Classic near the threshold: 7 in 10", data::PlayMode::Classic, 3500, 0, 0, 0, false, true,
         4000, 110, 170},
        {"Classic past the threshold", data::PlayMode::Classic, 4001, 0, 0, 0, false, true, 4000, 0,
         0},
        {"Classic on a board of 8 blocks", data::PlayMode::Classic, 100, 0, 0, 0, false, false,
         4000, 0, 0},
        {"Challenge: 4 in 10", data::PlayMode::Challenge, 10, 0, 0, 0, false, true, 0, 50, 110},
        {"Adventure early rounds", data::PlayMode::Adventure, 90, 3, 0, 0, false, true, 0, 200,
         200},
        {"Adventure easy round, low skill, early", data::PlayMode::Adventure, 40, 7, 0, 0, false,
         true, 0, 200, 200},
        {"Adventure hard round late", data::PlayMode::Adventure, 60, 8, 5, 0, false, true, 0, 0, 0},
        {"Adventure hardest round", data::PlayMode::Adventure, 10, 9, 0, 0, false, true, 0, 0, 0},
        {"Adventure hardest round after losses", data::PlayMode::Adventure, 10, 9, 0, 3, false,
         true, 0, 200, 200},
        {"Adventure hardest round after a revive", data::PlayMode::Adventure, 10, 9, 0, 0, true,
         true, 0, 110, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int helped = 0;
        for (int s = 0; s < 200; ++s) {
            // Reseeding for each round of the loop makes the count depend only on the seeds 0 to
            // 199, not on the cases that ran before.
            seed(static_cast<std::uint64_t>(s));
            FakeOwner owner;
            owner.gameModel().playMode = c.mode;
            owner.gameModel().currentRoundId.setSilently(c.round);
            owner.gameModel().adventureSkill.setSilently(c.skill);
            owner.gameModel().adventureLossStreak.setSilently(c.lossStreak);
            // The alternative is one full row of 8 blocks. It stays in place because nothing here
            // clears lines, and it is too empty a board for the helper in the Classic case that
            // uses it.
            if (c.crowded)
                boardtest::draw(owner.board(), kCrowded);
            else
                boardtest::draw(owner.board(), {"########"});
            board::ShapeTray tray(owner);
            tray.setHelperThreshold(c.threshold);
            // Comes after setHelperThreshold, so that the raise works on the case's own value and
            // is not overwritten by it.
            if (c.revived)
                tray.RaiseHelperThreshold();
            tray.DealShapes(false, c.progress, 3);
            EXPECT_EQ(tray.pieces().size(), 3u);
            // Adds 1 for a deal in which the helper supplied at least one piece, however many of
            // the three it supplied.
            helped += tray.lastHelperCount() > 0;
        }
        EXPECT_GE(helped, c.helperMin);
        EXPECT_LE(helped, c.helperMax);
    }
    // The round table is global and has to be emptied again for the tests that follow. Only
    // EXPECTs are used above, so a failed check does not skip this.
    data::RoundTable::ResetForTests();
}

TEST_F(Deal, FitGuarantee) {
    struct Case {
        const char* name;
        data::PlayMode mode;
        int progress;
        int guaranteed;
    };
    // The pairs sit on both sides of each limit: 3000 and 80 still promise three fitting pieces,
    // while 3001 and 81 promise two.
    const Case cases[] = {
        {"Classic at 3000", data::PlayMode::Classic, 3000, 3},
        {"Classic at 3001", data::PlayMode::Classic, 3001, 2},
        {"Adventure at 80", data::PlayMode::Adventure, 80, 3},
        {"Adventure at 81", data::PlayMode::Adventure, 81, 2},
        {"Challenge", data::PlayMode::Challenge, 0, 2},
    };
    // Room for eight small shapes of the catalogue: an unforced draw often
    // misses, twenty redraws (without repeats) practically never do.
    const std::vector<std::string> tight = {"#######.", ".#######", "#..#####", "#..#####",
                                            "#####.##", "###.####", "######.#", "####.###"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int allFit = 0;
        for (int s = 0; s < 40; ++s) {
            seed(static_cast<std::uint64_t>(100 + s));
            FakeOwner owner;
            owner.gameModel().playMode = c.mode;
            owner.gameModel().currentRoundId.setSilently(99);  // no helper in Adventure
            owner.gameModel().adventureSkill.setSilently(5);
            // Ten cells are free: a 2 x 2 hole and six single ones. Whatever needs a longer run or
            // a larger block cannot be placed.
            boardtest::draw(owner.board(), tight);
            board::ShapeTray tray(owner);
            // Progress of 3000 or 3001 is past a threshold of 0, so the fits counted below come
            // from the redraws and not from the helper.
            tray.setHelperThreshold(0);  // no helper in Classic
            tray.DealShapes(false, c.progress, 3);
            ASSERT_EQ(tray.pieces().size(), 3u);
            int fitting = 0;
            // CanPlaceAnywhere adds 1 for each piece that fits. The pieces are tested one by one
            // on the same board, not one after another as if placed.
            for (const auto& p : tray.pieces())
                fitting += owner.board().CanPlaceAnywhere(*p);
            EXPECT_GE(fitting, c.guaranteed);
            allFit += fitting == 3;
        }
        if (c.guaranteed == 2) {
            // At least one of the 40 seeds must leave a piece that does not fit; otherwise the
            // weaker promise of two could not be told from the promise of three.
            EXPECT_LT(allFit, 40) << "the third piece is not forced to fit";
        }
    }
}

TEST_F(Deal, ScriptedShapesComeFirstAndSingleDealsGoToTheMiddle) {
    FakeOwner owner;
    boardtest::draw(owner.board(), kCrowded);
    board::ShapeTray tray(owner);
    // With progress 0 far below this threshold the helper would be due at once, so a helper count
    // of 0 shows that the script takes precedence.
    tray.setHelperThreshold(1e9f);
    tray.SetScriptedShapes(std::vector<int>{5, 7});
    tray.DealShapes(false, 0, 3);
    ASSERT_EQ(tray.pieces().size(), 3u);
    EXPECT_EQ(tray.GetPiece(0)->shapeId(), 5);
    EXPECT_EQ(tray.GetPiece(1)->shapeId(), 7);
    EXPECT_EQ(tray.lastHelperCount(), 0);
    // Two of the three pieces came from the script, which is now used up. The third was drawn
    // normally, and all three count as dealt.
    EXPECT_EQ(tray.scriptedIndex(), 2);
    EXPECT_EQ(tray.dealtCount(), 3);
    // Used up: now the helper may deal.
    tray.DealShapes(false, 0, 3);
    EXPECT_GT(tray.lastHelperCount(), 0);
    tray.DealShapes(false, 0, 1);
    // A deal replaces what is in the tray: the three earlier pieces are gone and only the new one
    // remains, in slot 1 of 0 to 2.
    ASSERT_EQ(tray.pieces().size(), 1u);
    EXPECT_EQ(tray.GetPiece(0)->slotIndex(), 1);
    EXPECT_EQ(tray.GetPiece(0)->position(), owner.ReadSlotMarkers()[1]);
    // Small shapes only (the helper stays out on an emptier board).
    owner.board().ResetCells();
    // The first argument restricts the draw to small shapes, those with ids up to 3.
    tray.DealShapes(true, 0, 3);
    for (const auto& p : tray.pieces())
        EXPECT_LE(p->shapeId(), 3);
}

TEST_F(Deal, GemsNeededAndSurplus) {
    struct Case {
        int onBoard;
        int expectedGem;
    };
    // The goal asks for 3 gems of kind 2. With 1 or 5 on the board the tray still offers that
    // kind; with 9 or more it offers 0, which means no gem.
    const Case cases[] = {{1, 2}, {5, 2}, {9, 0}, {12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onBoard);
        FakeOwner owner;
        owner.gemGoals = std::map<int, int>{{2, 3}};
        std::vector<std::string> rows(8, "........");
        // Fills seven columns per row, so no row is ever complete: 12 gems take all seven places
        // of row 0 and five of row 1.
        for (int i = 0; i < c.onBoard; ++i)
            rows[static_cast<std::size_t>(i / 7)][static_cast<std::size_t>(i % 7)] = '2';
        boardtest::draw(owner.board(), rows);
        board::ShapeTray tray(owner);
        EXPECT_EQ(tray.PickGemKind(), c.expectedGem);
    }
    // Without any gem goals there is no kind to choose, and the answer is 0 again.
    FakeOwner none;
    board::ShapeTray tray(none);
    EXPECT_EQ(tray.PickGemKind(), 0);
}

TEST_F(Deal, SaveAndRestore) {
    FakeOwner owner;
    board::ShapeTray tray(owner);
    tray.DealShapes(false, 0, 3);
    tray.RemovePiece(*tray.GetPiece(0), true);
    const auto saved = tray.SaveShapeStates();
    // An ASSERT, since both saved entries are read by index further down.
    ASSERT_EQ(saved.size(), 2u);
    data::BoardState state;
    state.shapeStates = saved;
    state.shapeStates.insert(state.shapeStates.begin(), data::ShapeState{});  // id 0: skipped
    data::ShapeState unknown;
    unknown.shapeId = 555;
    state.shapeStates.push_back(unknown);
    state.shapeIds = {4, 4};
    state.shapeArrayIndex = 1;
    state.spawnCount = 17;
    board::ShapeTray restored(owner);
    restored.RestoreFromBoardState(state);
    ASSERT_EQ(restored.pieces().size(), 2u);
    EXPECT_EQ(restored.GetPiece(0)->shapeId(), saved[0].shapeId);
    // Slots are numbered over the pieces really restored. The skipped entry stood first in the
    // list, yet the first real piece gets slot 0.
    EXPECT_EQ(restored.GetPiece(0)->slotIndex(), 0);
    EXPECT_EQ(restored.GetPiece(1)->slotIndex(), 1);
    EXPECT_EQ(restored.GetPiece(1)->colorUrl(), saved[1].colorUrl);
    EXPECT_EQ(restored.dealtCount(), 17);
    EXPECT_EQ(restored.scriptedIndex(), 1);
    // Nothing to restore: a fresh tray.
    board::ShapeTray fresh(owner);
    // An empty list does not leave the tray empty; three new pieces are dealt.
    fresh.RestoreShapeStates({});
    EXPECT_EQ(fresh.pieces().size(), 3u);
}

TEST_F(Deal, SwapAndSuperShape) {
    FakeOwner owner;
    boardtest::draw(owner.board(), kCrowded);
    board::ShapeTray tray(owner);
    tray.DealShapes(false, 0, 3);
    board::ShapePiece* old = tray.GetPiece(1);
    // Position, slot and gem are copied before the swap, because the tray drops the old piece and
    // the raw pointer must not be read after that.
    const auto pos = old->position();
    const int slot = old->slotIndex();
    const int gem = old->gemId();
    auto replacement = tray.ReplaceWithHelperShape(*old);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(tray.pieces().size(), 3u);
    // The replacement goes to the end of the list while keeping the old slot 1, so an index in
    // pieces() is not a slot number.
    EXPECT_EQ(tray.pieces().back().get(), replacement.get());
    EXPECT_EQ(replacement->position(), pos);
    EXPECT_EQ(replacement->slotIndex(), slot);
    EXPECT_EQ(replacement->gemId(), gem);
    EXPECT_EQ(tray.evaluator().recentShapeIds().back(), replacement->shapeId());
    tray.ShowSuperShape();
    board::ShapePiece* super = tray.superPiece();
    ASSERT_NE(super, nullptr);
    EXPECT_EQ(super->shapeId(), 10);
    EXPECT_TRUE(super->mayOverlap());
    EXPECT_FALSE(tray.GetPiece(0)->shown());
    // A second call keeps the existing super piece and does not create another.
    tray.ShowSuperShape();
    EXPECT_EQ(tray.superPiece(), super);
    // With false the super piece is kept and the normal pieces are shown again; with true it is
    // discarded as well.
    tray.HideSuperShape(false);
    EXPECT_EQ(tray.superPiece(), super);
    EXPECT_TRUE(tray.GetPiece(0)->shown());
    tray.HideSuperShape(true);
    EXPECT_EQ(tray.superPiece(), nullptr);
}

// A simple bot plays Classic to the end: it places the first piece that fits
// at the first anchor that fits, clears lines and deals when the tray is
// empty. The same seed plays the same game.
std::vector<int> playGame(std::uint64_t s, engine::Random& random) {
    // The generator passed in has to be the one installed for the game, or seeding it would not
    // influence what the tray draws.
    random.seed(s);
    FakeOwner owner;
    board::Board& b = owner.board();
    board::ShapeTray tray(owner);
    std::vector<int> log;
    tray.DealShapes(false, 0, 3);
    // The cap ends the loop even if the bot never runs out of moves.
    for (int move = 0; move < 2000; ++move) {
        board::ShapePiece* chosen = nullptr;
        board::CellPos at;
        for (const auto& p : tray.pieces()) {
            // With the first cell's offset as reference, (x, y) is where that first cell lands.
            // GetPreviewCells is given the centre of the same cell below, so both calls mean the
            // same placement.
            const board::Vec2f ref = p->cells()[0].offset;
            for (int x = 0; x < 8 && !chosen; ++x)
                for (int y = 0; y < 8 && !chosen; ++y)
                    if (b.CanPlaceAt(*p, {float(x), float(y)}, ref)) {
                        chosen = p.get();
                        at = {x, y};
                    }
            if (chosen)
                break;
        }
        if (!chosen)
            break;  // game over
        auto cells = b.GetPreviewCells(*chosen, b.GetCell(at.x, at.y)->GetPosition(), 1.0f);
        EXPECT_TRUE(cells);
        // ASSERT needs a function returning void, so the failure is recorded by the EXPECT and the
        // loop left by hand before the map is dereferenced.
        if (!cells)
            break;
        b.PlaceOnCells(*chosen, *cells);
        // Packs a move into one number: shape 5 at (3,4) gives 534. Coordinates stop at 7, so the
        // last two digits stay unambiguous.
        log.push_back(chosen->shapeId() * 100 + at.x * 10 + at.y);
        // The returned pointer keeps the piece alive for the scoring below, after the tray has let
        // go of it.
        const auto placed = tray.RemovePiece(*chosen, true);
        const auto cleared = b.ClearFullLines();
        // One point per cell and 10 per line: four cells that complete a row and a column give 4 +
        // 20 = 24. The score is also the progress for the next deal, so it affects which pieces
        // come.
        owner.score += placed->cellCount() +
                       10 * static_cast<int>(cleared.rows.size() + cleared.columns.size());
        b.ClearPreview(nullptr);
        if (tray.pieces().empty())
            tray.DealShapes(false, owner.score, 3);
    }
    log.push_back(owner.score);
    return log;
}

TEST_F(Deal, HeadlessGameIsReproducibleFromItsSeed) {
    const auto first = playGame(5, random_);
    // Each game builds its own owner, board and tray and reseeds the shared generator, so nothing
    // of the first run carries over.
    const auto again = playGame(5, random_);
    const auto other = playGame(6, random_);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The log ends with the score, so more than 10 entries means at least 10 moves.
    EXPECT_GT(first.size(), 10u) << "the game lasts a while";
}

}  // namespace
