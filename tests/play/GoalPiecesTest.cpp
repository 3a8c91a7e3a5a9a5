// The goal's HUD pieces: a gem slot's counts, done look, sounds and pulse,
// and the score bar's target.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AdventureUiTestEnv.h"
#include "engine/SoundClips.h"
#include "play/GemItem.h"
#include "play/ScoreTargetBar.h"
#include "ui/Controller.h"
#include "ui/Factory.h"
#include "ui/Loader.h"
#include "ui/MovieClip.h"
#include "ui/TextField.h"

namespace play::test {
namespace {

// Builds the gem counter and the score bar from their UI packages and checks what a player would
// see and hear from them. Each test places a fresh component, drives it through its own calls, and
// then reads its child clips, icon and text fields along with the recorded sounds and haptics.
// wait() lets springs, tweens and clips run between two checks.
class GoalPiecesTest : public AdventureUiTest {
protected:
    std::shared_ptr<GemItem> slot(const char* url = GemItem::kHudUrl) {
        return place<GemItem>(url);
    }
};

TEST_F(GoalPiecesTest, BothGemPackagesBuildAGemItemWithAHiddenSparkle) {
    for (const char* url : {GemItem::kHudUrl, GemItem::kRowUrl}) {
        SCOPED_TRACE(url);
        auto item = slot(url);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->sparkleClip()->alpha(), 0);
        EXPECT_FALSE(item->isDone());
        item->setGemType(3);
        EXPECT_EQ(item->iconUrl(), "ui://Art/gem3");
        EXPECT_EQ(item->gemIcon()->url(), item->iconUrl());
    }
}

TEST_F(GoalPiecesTest, ReachingZeroCompletesOnceWithItsSound) {
    // Completion needs a count that falls to zero from above: a lone 0 on a fresh slot leaves it
    // not done.
    struct Case {
        const char* name;
        std::vector<int> counts;
        bool done;
        int sounds;
    };
    const Case cases[] = {
        {"0 on a fresh slot", {0}, false, 0},
        {"3 then 0", {3, 0}, true, 1},
        {"3, 1, 0, 0", {3, 1, 0, 0}, true, 1},
        {"3 then 2", {3, 2}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded sounds are shared by the cases, so each case starts from an empty list.
        audio.clearPlays();
        auto item = slot();
        for (int n : c.counts)
            item->setCount(n);
        EXPECT_EQ(item->count(), c.counts.back());
        EXPECT_EQ(item->countField()->text(), std::to_string(c.counts.back()));
        EXPECT_EQ(item->isDone(), c.done);
        item->setCompleted(true);  // a further completion changes nothing once done
        // One sound is expected in every case. After 3 then 0 the count has already played it and
        // setCompleted adds none; after 3 then 2 the count played none, so setCompleted itself
        // gives the one.
        EXPECT_EQ(plays(engine::clips::kCollectFinished), c.done ? c.sounds : 1);
        item->dispose();
    }
}

TEST_F(GoalPiecesTest, ShowDoneIsSilentAndOnlyOnce) {
    auto item = slot(GemItem::kRowUrl);
    item->setCount(4);
    item->showDone();
    // showDone marks the slot done without touching the count, so the later setCompleted finds
    // nothing left to complete and stays silent.
    EXPECT_TRUE(item->isDone());
    EXPECT_EQ(item->count(), 4);
    item->showDone();
    item->setCompleted(true);
    EXPECT_EQ(plays(engine::clips::kCollectFinished), 0);
}

TEST_F(GoalPiecesTest, APulseSpringsTheIconAndPlaysTheSparkleOnceAgainEachTime) {
    // The platform flag is static and outlives the test, so the last line puts it back.
    board::AudioManager::SetMobilePlatform(true);
    auto item = slot();
    item->playCollectPulse();
    EXPECT_FLOAT_EQ(item->gemIcon()->scale().x, GemItem::kPulseFromScale);
    EXPECT_EQ(item->sparkleClip()->alpha(), 1);
    EXPECT_TRUE(item->sparkleClip()->isPlaying());
    // The clip has to move past frame 0 first, or the restart below could not be told from no
    // restart.
    wait(0.2);
    const int frameBefore = item->sparkleClip()->frame();
    EXPECT_GT(frameBefore, 0);
    // A second pulse restarts both from the start.
    item->playCollectPulse();
    EXPECT_FLOAT_EQ(item->gemIcon()->scale().x, GemItem::kPulseFromScale);
    EXPECT_EQ(item->sparkleClip()->frame(), 0);
    wait(0.6);
    EXPECT_FLOAT_EQ(item->gemIcon()->scale().x, 1);
    EXPECT_FALSE(item->sparkleClip()->isPlaying());
    EXPECT_EQ(item->sparkleClip()->alpha(), 0);
    EXPECT_EQ(std::count_if(haptics.calls.begin(), haptics.calls.end(),
                            [](const auto& c) { return c.kind == sdk::RecordingHaptics::Kind::Pattern; }),
              2);
    board::AudioManager::SetMobilePlatform(false);
}

TEST_F(GoalPiecesTest, CountAlphaHidesOnlyTheCount) {
    auto item = slot();
    item->setCountAlpha(0);
    EXPECT_EQ(item->countAlpha(), 0);
    EXPECT_EQ(item->gemIcon()->alpha(), 1);
}

TEST_F(GoalPiecesTest, ScoreBarTargetIsItsMaximumAndText) {
    auto bar = place<ScoreTargetBar>(ScoreTargetBar::kUrl);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->targetText()->alpha(), 0);  // until the intro flies it in
    // A target of zero is kept as it is: the maximum becomes 0 and the text reads "0", not blank.
    for (int target : {1500, 0}) {
        SCOPED_TRACE(target);
        bar->setTarget(target);
        EXPECT_EQ(bar->target(), target);
        EXPECT_EQ(bar->max(), target);
        EXPECT_EQ(bar->targetText()->text(), std::to_string(target));
    }
    bar->setTarget(1000);
    bar->tweenValue(400, 0.3f);
    // Slightly longer than the 0.3 s tween, so the value is read at rest.
    wait(0.4);
    EXPECT_DOUBLE_EQ(bar->value(), 400);
}

}  // namespace
}  // namespace play::test
