// Leaving the Challenge screen at any moment of a won collect round (gem
// pop-ups still waiting for their 0.07-s turn, gems in flight, the round's
// end, its banner) or with the retry dialog open: nothing of the screen runs
// afterwards, nothing stays on the root, and (under AddressSanitizer)
// nothing touches freed memory.

#include <gtest/gtest.h>

#include <string>

#include "ChallengeTestEnv.h"
#include "engine/SoundClips.h"
#include "ui/Loader.h"
#include "ui/Root.h"

namespace play::test {
namespace {

using data::RoundKind;

class ChallengeLifetimeTest : public ChallengeTest {
protected:
    int loadersOnRoot() {
        int n = 0;
        for (const auto& child : ui.root().children())
            n += dynamic_cast<ui::Loader*>(child.get()) != nullptr;
        return n;
    }
    int gemSounds() const {
        int n = 0;
        for (int i = 0; i < engine::clips::kCollectGemClips; ++i)
            n += plays(engine::clips::collectGem(i));
        return n;
    }
};

TEST_F(ChallengeLifetimeTest, LeavingMidFlightFiresNothing) {
    struct Case {
        const char* name;
        double leaveAfterSec;  // from the drop that clears both gems
        int gemsInFlight;      // pictures on the root when the screen goes
    };
    const Case cases[] = {
        {"the second gem still waits its turn", 0.03, 1},
        {"both gems pop up", 0.2, 2},
        {"both gems fly", 0.5, 2},
        {"the round's end waits", 1.2, 0},
        {"the won round's banner plays", 2.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        challenges().ResetTodayChallenge(kDay);
        TestChallenge& screen = open(RoundKind::DailyCollect);
        ASSERT_EQ(screen.roundId, kFirstCollect);
        audio.clearPlays();
        dropAt(0, 5, 7);  // the gem row
        wait(c.leaveAfterSec);
        EXPECT_EQ(loadersOnRoot(), c.gemsInFlight);
        const int points = today().points;
        const int sounds = gemSounds();
        close();
        EXPECT_EQ(loadersOnRoot(), 0) << "the flights went with the screen";
        wait(3.0);
        EXPECT_EQ(gemSounds(), sounds) << "no gem lands after the screen is gone";
        EXPECT_EQ(today().points, points) << "no round is completed after the screen is gone";
        EXPECT_EQ(loadersOnRoot(), 0);
    }
}

TEST_F(ChallengeLifetimeTest, LeavingWithTheRetryDialogOpenTakesItAlong) {
    TestChallenge& screen = open(RoundKind::DailyClear);
    screen.endRound(false);
    wait(2.5);
    ASSERT_NE(screen.retryDialog, nullptr);
    std::weak_ptr<ChallengeProgressDialog> dialog = screen.retryDialog;
    ASSERT_TRUE(dialog.lock()->isShowing());
    close();
    step();
    auto left = dialog.lock();
    EXPECT_TRUE(!left || left->isDisposed()) << "the dialog went with its screen";
    EXPECT_EQ(today().GetAttempts(RoundKind::DailyClear, kFirstClear), 1);
}

}  // namespace
}  // namespace play::test
