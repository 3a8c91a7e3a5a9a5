// The two reward windows over the scripted ads stand-in: what each answer
// is, that each showing answers once, and that a window gone before its ad
// ends hears nothing.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "AdventureUiTestEnv.h"
#include "engine/GameObject.h"
#include "play/GetItemByAdWindow.h"
#include "play/UnlockByAdWindow.h"
#include "ui/Button.h"
#include "ui/Controller.h"

namespace play::test {
namespace {

using services::AnalyticsService;

// What a case can do to a shown window: taps by the player, the end of the ad (Paid, Unpaid), or
// the loss of the window or of the ad service. run() carries them out in order.
enum class Step { Close, Watch, DoubleWatch, Share, Paid, Unpaid, DoubleClose, Dispose, NoController };

// One window behind the same few calls, so one table serves both.
struct Subject {
    std::shared_ptr<ui::Window> window;
    std::function<void()> show;
    // Functions and not pointers, so the button is looked up at the moment it is tapped.
    std::function<ui::Button*()> close, watch, share;
};

// Wraps either window as a Subject, plays a list of steps on it and records each callback, so that
// a test compares the whole record with what it expects.
class AdWindowsTest : public AdWindowTest {
protected:
    Subject itemWindow() {
        auto w = ui::make<GetItemByAdWindow>();
        // This window hands back the kind it was shown with, here the 2 passed to show() below.
        // The kinds are recorded next to the answers so that a mix-up would be seen.
        w->onResult.set(life, [this](bool granted, int kind) {
            answers.push_back(granted);
            kinds.push_back(kind);
        });
        GetItemByAdWindow* raw = w.get();
        return {w, [raw] { raw->show(2, 0); }, [raw] { return raw->closeButton(); },
                [raw] { return raw->watchButton(); }, [raw] { return raw->shareButton(); }};
    }
    Subject unlockWindow() {
        auto w = ui::make<UnlockByAdWindow>();
        // The result here carries no kind, so kinds stays empty for this window.
        w->onResult.set(life, [this](bool granted) { answers.push_back(granted); });
        UnlockByAdWindow* raw = w.get();
        return {w, [raw] { raw->show(AdUnlockKind::Revive, 0); },
                [raw] { return raw->closeButton(); }, [raw] { return raw->watchButton(); },
                [raw] { return raw->shareButton(); }};
    }

    // Runs the steps on a shown window, letting every hide finish.
    void run(Subject& s, const std::vector<Step>& steps) {
        s.show();
        wait(0.5);
        for (Step what : steps) {
            switch (what) {
                case Step::Close:
                    tap(*s.close());
                    break;
                case Step::DoubleClose:
                    // No wait between the two taps, so the second comes before the hide has had
                    // its time. An answer given on every tap would be recorded twice.
                    tap(*s.close());
                    tap(*s.close());
                    break;
                case Step::Watch:
                    tap(*s.watch());
                    break;
                case Step::DoubleWatch:
                    // The second tap comes while the first one's ad is showing; the case expects a
                    // single answer all the same.
                    tap(*s.watch());
                    tap(*s.watch());
                    break;
                case Step::Share:
                    // Never offered by the game: shown here to be pressed.
                    s.share()->setVisible(true);
                    tap(*s.share());
                    break;
                case Step::Paid:
                case Step::Unpaid:
                    // A fatal assertion leaves only run(), not the test that called it. These two
                    // steps need a case with adLoaded set, because shown is null otherwise.
                    ASSERT_TRUE(shown);
                    finishAd(*shown, what == Step::Paid);
                    break;
                case Step::Dispose:
                    s.window->dispose();
                    break;
                case Step::NoController:
                    // The pointer is cleared along with the object, which is how the case loop
                    // knows that it must create a new controller.
                    rewarded->gameObject().destroy();
                    step();
                    rewarded = nullptr;
                    ads.loads.clear();  // the gone controller's
                    break;
            }
            wait(0.5);
        }
    }

    // One entry for each callback, so a missing answer and a repeated one both give a vector of
    // the wrong length.
    std::vector<bool> answers;
    std::vector<int> kinds;
    std::shared_ptr<sdk::ScriptedAd> shown;  // the loaded ad, when a case has one
};

// An empty answer list means that the window must not have answered by the end of the steps,
// whether it is still open or was disposed.
struct Case {
    const char* name;
    bool adLoaded;
    std::vector<Step> steps;
    std::vector<bool> itemAnswers;    // GetItemByAdWindow
    std::vector<bool> unlockAnswers;  // UnlockByAdWindow
    bool itemStaysOpen, unlockStaysOpen;
};

// The windows differ when an ad doesn't pay: the item offer stays open without an answer, while
// the unlock offer closes with false. In "not paid, then close" the tap therefore gives the item
// offer its false, but adds nothing to the one the unlock offer already gave.
const Case kCases[] = {
    {"close", true, {Step::Close}, {false}, {false}, false, false},
    {"watch, paid", true, {Step::Watch, Step::Paid}, {true}, {true}, false, false},
    {"watch, not paid", true, {Step::Watch, Step::Unpaid}, {}, {false}, true, false},
    {"not paid, then close", true, {Step::Watch, Step::Unpaid, Step::Close}, {false}, {false},
     false, false},
    {"no ad ready", false, {Step::Watch}, {}, {}, true, true},
    {"no rewarded controller", false, {Step::NoController, Step::Watch}, {}, {}, true, true},
    {"close tapped twice", true, {Step::DoubleClose}, {false}, {false}, false, false},
    {"watch tapped twice, paid", true, {Step::DoubleWatch, Step::Paid}, {true}, {true}, false,
     false},
    {"closed while the ad shows, then it pays", true, {Step::Watch, Step::Close, Step::Paid},
     {false}, {false}, false, false},
    {"share", true, {Step::Share}, {true}, {true}, false, false},
    {"disposed while the ad shows", true, {Step::Watch, Step::Dispose, Step::Paid}, {}, {},
     false, false},
};

TEST_F(AdWindowsTest, EachShowingAnswersOnceAsItsAdEnds) {
    for (bool item : {true, false}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(item ? "get item: " : "unlock: ") + c.name);
            answers.clear();
            kinds.clear();
            // The case without a controller destroyed the shared one, so the next case builds it
            // anew before loading its ad.
            if (!rewarded)
                rewarded = &app->createObject("rewarded").addComponent<services::RewardedAdController>();
            step();
            shown = c.adLoaded ? loadRewardedAd() : nullptr;
            Subject s = item ? itemWindow() : unlockWindow();
            run(s, c.steps);
            EXPECT_EQ(answers, item ? c.itemAnswers : c.unlockAnswers);
            if (item) {
                // As many 2s as there were answers: {2} after one answer, and an empty vector when
                // none came.
                EXPECT_EQ(kinds, std::vector<int>(answers.size(), 2));
            }
            EXPECT_EQ(s.window->isShowing(), item ? c.itemStaysOpen : c.unlockStaysOpen);
            EXPECT_FALSE(toastShowing() && c.adLoaded) << "a ready ad needs no toast";
            // Some cases leave their window open, and it must not stay over the next one. After
            // the disposing case this is a second dispose() on the same window.
            s.window->dispose();
            step();
        }
    }
}

TEST_F(AdWindowsTest, WithoutAReadyAdTheWatchButtonAsksForOneAndTellsThePlayer) {
    for (bool item : {true, false}) {
        SCOPED_TRACE(item ? "get item" : "unlock");
        failRewardedLoad();
        // Cleared after the failed load, so the counts below cover just this window and its one
        // tap.
        analytics.events.clear();
        Subject s = item ? itemWindow() : unlockWindow();
        run(s, {Step::Watch});
        EXPECT_EQ(analyticsCount(AnalyticsService::kEventRewardedRequested), 1);
        EXPECT_EQ(analyticsCount(AnalyticsService::kEventRewardedNotReady), 1);
        EXPECT_EQ(ads.loads.size(), 1u);
        EXPECT_TRUE(toastShowing());
        EXPECT_TRUE(s.window->isShowing());
        EXPECT_TRUE(answers.empty());
        s.window->dispose();
    }
}

TEST_F(AdWindowsTest, TheOfferShowsTheAskedPages) {
    auto item = ui::make<GetItemByAdWindow>();
    item->show(1, 0);
    // The item kind is used directly as the page index: kind 1 shows page 1.
    EXPECT_EQ(item->contentPane()->controller("item")->selectedIndex(), 1);
    EXPECT_EQ(item->contentPane()->controller("share")->selectedIndex(), 0);
    EXPECT_TRUE(item->isModal());
    EXPECT_TRUE(item->isFullScreen());
    item->show(2, 1);  // already showing: nothing changes
    EXPECT_EQ(item->itemKind(), 1);

    auto unlock = ui::make<UnlockByAdWindow>();
    unlock->show(AdUnlockKind::UnlockHold, 1);
    // UnlockHold is page 0 of "kind". The second argument of show() picks the "share" page, and
    // page 1 puts the share button in place of the watch button.
    EXPECT_EQ(unlock->contentPane()->controller("kind")->selectedIndex(), 0);
    EXPECT_EQ(unlock->contentPane()->controller("share")->selectedIndex(), 1);
    EXPECT_TRUE(unlock->shareButton()->isVisible());
    EXPECT_FALSE(unlock->watchButton()->isVisible());
    item->dispose();
    unlock->dispose();
}

}  // namespace
}  // namespace play::test
