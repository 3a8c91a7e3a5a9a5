// The Adventure map: its rows for an adventure under way, finished or with a
// one-round piece, the play button, the one celebration, the recovery from a
// missing adventure, and what its teardown ends.

#include "meta/JourneyViewController.h"

#include <gtest/gtest.h>

#include "MetaUiTestEnv.h"
#include "arch/EventBus.h"
#include "board/AudioManager.h"
#include "data/progress/ActivitySystem.h"
#include "data/progress/TaskEvents.h"
#include "data/records/IllustrationData.h"
#include "data/tables/IllustrationTable.h"
#include "meta/JourneyLevelItem.h"
#include "meta/MedalAlbumWindow.h"
#include "play/EffectHolder.h"
#include "play/EffectTable.h"
#include "play/StateTitleButton.h"
#include "services/AdPlacements.h"
#include "services/BannerViewController.h"
#include "shell/SceneNames.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/ProgressBar.h"
#include "ui/Root.h"

namespace meta::test {
namespace {

using Type = data::IllustrationPieceType;

// The tests work at two levels. PieceRowsTest feeds hand-made pieces to BuildPieceRows and fills a
// single row directly, with no screen around them. JourneyTest sets the model, opens the real map
// with open(), reads its rows, button, effect and sounds, and ends it with close(). Rows run from
// the last piece to the first, so index 0 is the End piece throughout.
data::IllustrationDetail piece(int idx, int startIdx, int endIdx, Type type) {
    data::IllustrationDetail d;
    d.idx = idx;
    d.startIdx = startIdx;
    d.endIdx = endIdx;
    d.res = "ui://Art/illust1_p" + std::to_string(idx);
    d.type = type;
    return d;
}

struct RowCase {
    const char* name;
    std::vector<data::IllustrationDetail> pieces;  // first piece first
    // The round to play next; 0 stands for a finished adventure.
    int position;
    // Expected rows, last piece first: idx, unlocked, passed, progress.
    struct Row {
        int idx;
        // A piece counts as passed once the position lies beyond its endIdx: the piece of rounds
        // 1-4 is not passed at position 4 but is at 5. In a finished adventure the last piece is
        // unlocked and yet not passed.
        bool unlocked, passed;
        int progress;
    };
    std::vector<Row> rows;
};

class PieceRowsTest : public MetaUiTest {};

TEST_F(PieceRowsTest, RowsFollowThePositionOfTheRoundToPlay) {
    // For a started piece of several rounds the expected progress fits (position - startIdx + 1) *
    // 100 / (endIdx - startIdx), capped at 100. Round 4 of 4-6 gives 100 / 2 = 50, round 2 of 1-4
    // gives 200 / 3 = 66, and round 4 of 1-4 gives 133, so 100. For a piece of one round that
    // divisor would be zero, hence its own cases: 0 before it is reached, 100 while it is played.
    const RowCase cases[] = {
        {"under way at round 4",
         {piece(1, 1, 3, Type::Start), piece(4, 4, 6, Type::End)},
         4,
         {{4, false, false, 50}, {1, true, true, 100}}},
        {"a finished adventure",
         {piece(1, 1, 2, Type::Start), piece(3, 3, 4, Type::Middle), piece(5, 5, 6, Type::End)},
         0,
         {{5, true, false, 100}, {3, true, true, 100}, {1, true, true, 100}}},
        {"a piece of one round, not reached yet",
         {piece(1, 1, 4, Type::Start), piece(5, 5, 5, Type::End)},
         4,
         {{5, false, false, 0}, {1, true, false, 100}}},
        {"a piece of one round, being played",
         {piece(1, 1, 4, Type::Start), piece(5, 5, 5, Type::End)},
         5,
         {{5, false, false, 100}, {1, true, true, 100}}},
        {"two-round pieces read full in their first round",
         {piece(1, 1, 2, Type::Start), piece(3, 3, 4, Type::End)},
         3,
         {{3, false, false, 100}, {1, true, true, 100}}},
        {"progress is truncated",
         {piece(1, 1, 4, Type::Start)},
         2,
         {{1, true, false, 66}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data::IllustrationData ill;
        ill.items = c.pieces;
        const auto rows = BuildPieceRows(ill, c.position);
        // Stops here on a wrong row count, as the loop indexes both lists together.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].item.idx, c.rows[i].idx);
            EXPECT_EQ(rows[i].item.unlocked, c.rows[i].unlocked);
            EXPECT_EQ(rows[i].passed, c.rows[i].passed);
            EXPECT_EQ(rows[i].item.progress, c.rows[i].progress);
        }
    }
}

TEST_F(PieceRowsTest, APooledRowShowsNothingOfItsLastPiece) {
    auto row = build<JourneyLevelItem>(JourneyLevelItem::kUrl);
    ASSERT_TRUE(row);
    // One row is filled twice, as a list does when it reuses a row: first with an unlocked End
    // piece, then with a locked Middle piece. Whatever the second call fails to overwrite would
    // show in the wrong place.
    IllustrationPieceItem end{9, "ui://Art/illust1_p9", Type::End, 40, true, "Sunset"};
    row->setPiece(end, false);
    EXPECT_EQ(row->layout(), 2);
    EXPECT_EQ(row->endPieceLoader().url(), "ui://Art/illust1_p9");
    EXPECT_EQ(row->bar(Type::End).value(), 40);

    IllustrationPieceItem middle{3, "ui://Art/illust1_p3", Type::Middle, 70, false, "Buds"};
    row->setPiece(middle, true);
    EXPECT_EQ(row->layout(), 1);
    EXPECT_EQ(row->pieceLoader().url(), "ui://Art/illust1_p3");
    EXPECT_EQ(row->endPieceLoader().url(), "") << "the other layout's picture is emptied";
    EXPECT_EQ(row->bar(Type::Middle).value(), 70);
    EXPECT_EQ(row->bar(Type::End).value(), 40) << "the other bars keep their values";
    EXPECT_EQ(row->numberState(), 2) << "passed shows even while locked";
    EXPECT_EQ(row->numberLabel().title(), "3");
    EXPECT_TRUE(row->pieceLoader().isGrayed());
    // The locked piece greys both loaders, including the emptied one of the other layout.
    EXPECT_TRUE(row->endPieceLoader().isGrayed());

    // Lifts the grey from the End picture alone, which the celebration relies on to reveal it.
    row->setPictureGreyed(false);
    EXPECT_FALSE(row->endPieceLoader().isGrayed());
    EXPECT_TRUE(row->pieceLoader().isGrayed()) << "only the End picture";
}

// Reaches the slot the screen holds.
class TestMap final : public JourneyViewController {
public:
    using ViewControllerBase::bannerSlot;
};

class JourneyTest : public MetaUiTest {
protected:
    void SetUp() override {
        // The tests below count on adventure 1 and its nine pieces, so a different starting state
        // stops the test in SetUp.
        MetaUiTest::SetUp();
        // A fresh install has started adventure 1 at its first round.
        ASSERT_EQ(model().activityId.get(), 1);
        // The two scenes the map can lead to are reduced to one named object each, so a test can
        // see a scene change by looking for that object.
        app->registerScene(shell::scenes::kAdventurePlay,
                           [](engine::App& a) { a.createObject("play"); });
        app->registerScene(shell::scenes::kHome, [](engine::App& a) { a.createObject("home"); });
    }
    TestMap& open() {
        // The component belongs to its game object. The returned reference is therefore valid only
        // until close() or a scene change destroys that object.
        auto& map = app->createObject("map").addComponent<TestMap>();
        step();
        return map;
    }
    void close(TestMap& map) {
        map.gameObject().destroy();
        step();
    }
    JourneyLevelItem* row(TestMap& map, int index) {
        // Index 0 is the last piece. The result is null if the list holds no row of this type
        // there.
        return dynamic_cast<JourneyLevelItem*>(map.pieceList()->itemAt(index));
    }
    int plays(const std::string& clip) const {
        int n = 0;
        // Counts plays of the clip since the log was last cleared; each match adds 1.
        for (const auto& p : audio.plays())
            n += p.clip == clip;
        return n;
    }
    const board::AudioClips& clips() const { return board::AudioManager::Instance()->clips(); }
};

TEST_F(JourneyTest, AnAdventureUnderWayShowsItsPiecesAndTheRoundToPlay) {
    struct Case {
        const char* name;
        int roundId;
        const char* title;
        bool hard;
    };
    const Case cases[] = {
        {"round 4", 4, "Level 4", false},
        {"round 6 is hard", 6, "Level 6", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the map opens, because the play button takes its title at opening and does
        // not follow later changes of adventure.
        model().currentRoundId = c.roundId;
        TestMap& map = open();
        ASSERT_EQ(map.pieceList()->numItems(), 9);
        // Nine pieces of two rounds each start at 1, 3, 5 and so on up to 1 + 8 * 2 = 17.
        EXPECT_EQ(map.pieceRows().front().idx, 17) << "the last piece first";
        EXPECT_EQ(map.pieceRows().front().type, Type::End);
        EXPECT_EQ(map.playButton()->text(), c.title);
        EXPECT_EQ(map.playButton()->hasHardMark(), c.hard);
        EXPECT_TRUE(map.playButton()->isVisible());
        close(map);
    }

    model().currentRoundId = 4;
    TestMap& map = open();
    // Pieces of rounds 1-2, 3-4, 5-6 are the last three rows.
    JourneyLevelItem* first = row(map, 8);
    JourneyLevelItem* second = row(map, 7);
    JourneyLevelItem* third = row(map, 6);
    EXPECT_EQ(first->numberState(), 2);
    EXPECT_EQ(second->numberState(), 1) << "reached, round 4 still to win";
    // Full although round 4 is not yet won: (4 - 3 + 1) * 100 / (4 - 3) is 200, capped at 100.
    // Only the number's state tells reached from passed.
    EXPECT_EQ(second->bar(Type::Middle).value(), 100);
    EXPECT_EQ(third->numberState(), 0);
    EXPECT_EQ(third->bar(Type::Middle).value(), 0);
    EXPECT_TRUE(third->pieceLoader().isGrayed());
    close(map);
}

TEST_F(JourneyTest, AFinishedAdventureShowsEveryPieceAndNoPlayButton) {
    model().currentRoundId = 0;
    TestMap& map = open();
    ASSERT_EQ(map.pieceList()->numItems(), 9);
    EXPECT_EQ(row(map, 0)->numberState(), 1) << "the last piece: unlocked, not passed";
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(row(map, i)->numberState(), 2) << i;
    for (const auto& r : map.pieceRows()) {
        EXPECT_TRUE(r.unlocked);
        EXPECT_EQ(r.progress, 100);
    }
    EXPECT_FALSE(map.playButton()->isVisible());
    // Called directly, since the button is hidden; the handler itself has to refuse when there is
    // no round to play.
    map.onPlayClicked();
    step();
    EXPECT_EQ(app->findObject("play"), nullptr) << "nothing to play";
    EXPECT_EQ(model().adventureCompletePending.get(), 0);
    close(map);
}

TEST_F(JourneyTest, AFinishedAdventureCelebratesOnceAndItsPictureFliesIntoTheAlbum) {
    model().currentRoundId = 0;
    // Round 0 alone only shows the finished map. This flag is what asks for the celebration, and
    // opening the map uses it up.
    model().adventureCompletePending = 1;
    TestMap& map = open();
    EXPECT_EQ(model().adventureCompletePending.get(), 0) << "cleared before it plays";
    // The End piece is unlocked but held grey until the celebration uncovers it.
    EXPECT_TRUE(row(map, 0)->endPieceLoader().isGrayed());
    // Counted with the map already open, so the only child that may come and go afterwards is the
    // flying picture.
    const std::size_t rootChildren = ui.root().numChildren();

    wait(0.35);
    ASSERT_NE(map.effectHolder(), nullptr);
    EXPECT_EQ(map.effectHolder()->effectName(), play::effects::kAlbumCelebration);
    EXPECT_EQ(plays(clips().openGiftAudioClip), 2) << "the step's sound and the effect's";
    EXPECT_FALSE(row(map, 0)->endPieceLoader().isGrayed());

    // About 1.25 s into the sequence. The picture now flies as a child of the root, outside the
    // list, and the row's own loader is hidden so that it is not seen twice.
    wait(0.9);
    ASSERT_NE(map.flyingPicture(), nullptr);
    EXPECT_EQ(map.flyingPicture()->parent(), &ui.root());
    EXPECT_EQ(map.flyingPicture()->url(), map.pieceRows().front().res);
    EXPECT_FALSE(row(map, 0)->endPieceLoader().isVisible());

    // By about 3.25 s the picture has landed and been removed, with one collect sound.
    wait(2.0);
    EXPECT_EQ(map.flyingPicture(), nullptr);
    EXPECT_EQ(ui.root().numChildren(), rootChildren);
    EXPECT_EQ(plays(clips().collectItemAudioClip), 1);

    // The next adventure starts with the map open: its rows come from the
    // pool, the End picture shown again.
    data::TileDropGame::Instance().get<data::ActivitySystem>().StartNextActivity();
    step();
    ASSERT_EQ(row(map, 0)->layout(), 2);
    EXPECT_TRUE(row(map, 0)->endPieceLoader().isVisible());
    close(map);

    // The log is emptied so that it holds only the second opening, and the 3.5-s wait is longer
    // than the whole sequence took above.
    audio.clearPlays();
    TestMap& again = open();
    wait(3.5);
    EXPECT_EQ(plays(clips().openGiftAudioClip), 0) << "no second celebration";
    close(again);
}

TEST_F(JourneyTest, LeavingDuringTheCelebrationEndsIt) {
    model().currentRoundId = 0;
    // The first moment is early in the sequence; at the second the picture has already taken off,
    // as the test above finds it in flight at 1.25 s.
    for (double at : {0.1, 1.5}) {
        SCOPED_TRACE(at);
        // Set again in each round, because every opening clears it.
        model().adventureCompletePending = 1;
        const std::size_t rootChildren = ui.root().numChildren();
        TestMap& map = open();
        wait(at);
        close(map);
        // Cleared after the teardown, so that anything logged from here on must come from a
        // sequence that outlived its screen.
        audio.clearPlays();
        wait(3.0);
        EXPECT_EQ(ui.root().numChildren(), rootChildren) << "the picture went with the screen";
        EXPECT_TRUE(audio.plays().empty()) << "nothing of the sequence ran on";
    }
}

TEST_F(JourneyTest, AMissingAdventureStartsTheNextAndAMissingPictureShowsNothing) {
    model().activityId = 99;
    TestMap& map = open();
    EXPECT_EQ(model().activityId.get(), 1) << "no adventure 100 either: back to the first";
    EXPECT_EQ(map.pieceList()->numItems(), 9);
    EXPECT_TRUE(map.playButton()->isVisible());
    close(map);

    // The adventure's picture is not in the table: an empty map, nothing to play.
    data::IllustrationTable::LoadForTests(R"([{"id": 42, "items": []}])");
    // Only id 42 is left in the table, so adventure 1 has no picture. Unlike a missing adventure,
    // this is not repaired by moving to another one; the map just stays empty.
    TestMap& bare = open();
    EXPECT_EQ(bare.pieceList()->numItems(), 0);
    EXPECT_TRUE(bare.pieceRows().empty());
    EXPECT_FALSE(bare.playButton()->isVisible());
    close(bare);
}

TEST_F(JourneyTest, ANewAdventureRebuildsTheRowsButNotThePlayButton) {
    model().currentRoundId = 4;
    TestMap& map = open();
    data::TileDropGame::Instance().get<data::ActivitySystem>().StartNextActivity();
    step();
    EXPECT_EQ(model().activityId.get(), 2);
    ASSERT_EQ(map.pieceList()->numItems(), 9);
    EXPECT_EQ(map.pieceRows().front().res, "ui://Art/illust2_p9");
    // The event rebuilds the list only; the title stays as it was set when the map opened.
    EXPECT_EQ(map.playButton()->text(), "Level 4");
    close(map);
}

TEST_F(JourneyTest, TheBannerIsReleasedAtEveryTeardown) {
    // The banner controller exists and has run a frame before any map asks for a slot.
    auto& banners = app->createObject("banners").addComponent<services::BannerViewController>();
    step();
    struct Case {
        const char* name;
        int widthPx, heightPx;
    };
    const Case cases[] = {{"a phone", 1080, 2340}, {"a 9 : 16 screen", 1080, 1920},
                          {"a tablet", 1536, 2048}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen size is changed between maps, never under an open one, so each map opens at
        // its final size.
        device.widthPx = c.widthPx;
        device.heightPx = c.heightPx;
        TestMap& map = open();
        // Copied out because the map is gone after close(), when the number is needed once more.
        const int slot = map.bannerSlot;
        ASSERT_GT(slot, 0);
        EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 1);
        close(map);
        // The slot can still be looked up after its release; only its count has dropped back to 0.
        EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 0);
    }
    banners.gameObject().destroy();
    step();
}

TEST_F(JourneyTest, PlayHomeAndAlbum) {
    model().currentRoundId = 4;
    TestMap& map = open();
    // Pressed twice, so a second press with the album already asked for is covered too.
    tap(*map.panel()->findPath("body/album"));
    tap(*map.panel()->findPath("body/album"));
    ASSERT_NE(map.albumWindow(), nullptr);
    EXPECT_TRUE(map.albumWindow()->isShowing());
    map.albumWindow()->hideImmediately();

    map.onHomeClicked();
    // The tab is stored at once, before the frame that loads the home scene, so the home screen
    // can read it when it starts.
    EXPECT_EQ(model().homeTab.get(), 1);
    step();
    EXPECT_NE(app->findObject("home"), nullptr);

    TestMap& again = open();
    // Set to another mode first, so that the play button's change to Adventure can be seen.
    model().playMode = data::PlayMode::Classic;
    tap(*again.playButton());
    EXPECT_EQ(model().playMode, data::PlayMode::Adventure);
    EXPECT_NE(app->findObject("play"), nullptr);
}

}  // namespace
}  // namespace meta::test
