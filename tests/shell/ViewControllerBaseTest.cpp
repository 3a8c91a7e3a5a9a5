/*
 * Runs a small screen derived from ViewControllerBase in the headless app and checks what the base
 * does over its life: sizing the safe-area strip, counting play time, holding a banner slot and
 * cleaning up. open() adds the screen and steps one frame, so the start step and the first check
 * are over before a test looks at it. Tests that open several screens destroy the old one and step
 * again before going on. SafeAreaHeight is static and outlives any screen, so some tests reset it
 * and others depend on the value left behind.
 */
#include "shell/ViewControllerBase.h"

#include <gtest/gtest.h>

#include "ShellTestEnv.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "services/AdPlacements.h"
#include "services/BannerViewController.h"
#include "ui/Graph.h"
#include "ui/Root.h"
#include "ui/Window.h"

namespace shell::test {
namespace {

// What the strip child of a test screen's panel is.
enum class Strip { Graph, Missing, NotAGraph };

// Builds its panel in code, with the strip child chosen by the constructor argument. The
// using-declarations make inherited members public so that the tests can reach them.
class TestScreen final : public ViewControllerBase {
public:
    explicit TestScreen(Strip strip = Strip::Graph) : strip_(strip) {}

    int hookCalls = 0;
    // Starts at -1 because 0 is a real result: it is what the hook sees on a screen without a
    // cut-out.
    float hookHeight = -1;

    using ViewControllerBase::bannerSlot;
    using ViewControllerBase::keepWindow;
    using ViewControllerBase::lastPlayTick;
    using ViewControllerBase::uiRoot;

protected:
    void onCreate() override {
        auto panel = ui::make<ui::Component>();
        panel->setSize(720, 1280);
        if (strip_ != Strip::Missing) {
            std::shared_ptr<ui::Object> child;
            if (strip_ == Strip::Graph)
                child = ui::make<ui::Graph>();
            else
                child = ui::make<ui::Component>();
            // The base looks the strip up by this name, so a child of the wrong type must carry it
            // too for the NotAGraph case to mean anything.
            child->setName(kSafeAreaName);
            // The height of 10 matches none of the heights the tests expect, so a strip that was
            // never sized can be told from one that was.
            child->setSize(720, 10);
            panel->addChild(child);
        }
        setUiRoot(panel);
    }
    void OnSafeAreaStripSized(ui::Graph& strip) override {
        ++hookCalls;
        // Read inside the hook to show that the strip already has its new height when the hook
        // runs.
        hookHeight = strip.height();
    }

private:
    Strip strip_;
};

class ViewControllerBaseTest : public ShellTest {
protected:
    TestScreen& open(Strip strip = Strip::Graph) {
        auto& screen = app->createObject("screen").addComponent<TestScreen>(strip);
        step();  // the start step, then the first per-frame check
        return screen;
    }
    ui::Object* stripOf(TestScreen& s) { return s.uiRoot->find(ViewControllerBase::kSafeAreaName); }
};

TEST_F(ViewControllerBaseTest, TheStripTakesTheUnsafeTopOfTheScreen) {
    struct Case {
        const char* name;
        int heightPx, safeTopPx;
        float expected;
    };
    // The expected height is half the pixels above the safe area in these cases: 2400 - 2300 = 100
    // gives 50, and 1920 - 1776 = 144 gives 72.
    const Case cases[] = {
        {"no cut-out", 2340, 2340, 0},
        {"safe area ending 100 px below the top", 2400, 2300, 50},
        {"a tall status area", 1920, 1776, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A height kept from the previous case would size the strip in the start step as well, and
        // the hook would then run twice instead of once.
        ViewControllerBase::SafeAreaHeight = 0;
        device.heightPx = c.heightPx;
        device.safeTopPx = c.safeTopPx;
        auto& screen = open();
        EXPECT_EQ(ViewControllerBase::SafeAreaHeight, c.expected);
        EXPECT_EQ(stripOf(screen)->size(), (engine::Vec2{720, c.expected}));
        EXPECT_EQ(screen.hookCalls, 1);
        EXPECT_EQ(screen.hookHeight, c.expected);
        screen.gameObject().destroy();
        step();
    }
}

TEST_F(ViewControllerBaseTest, AScreenWithoutAGraphStripGetsNoSizingAndNoHook) {
    device.heightPx = 2400;
    device.safeTopPx = 2300;
    for (Strip strip : {Strip::Missing, Strip::NotAGraph}) {
        auto& screen = open(strip);
        step(3);
        EXPECT_EQ(screen.hookCalls, 0);
        EXPECT_EQ(ViewControllerBase::SafeAreaHeight, 50) << "still computed for later screens";
        // The wrongly typed child is found by name but must keep the height it was built with.
        if (strip == Strip::NotAGraph) {
            EXPECT_EQ(stripOf(screen)->height(), 10);
        }
        screen.gameObject().destroy();
        step();
    }
}

TEST_F(ViewControllerBaseTest, ALaterScreenSizesItsStripAtStartAndRechecksEveryFrame) {
    device.heightPx = 2400;
    device.safeTopPx = 2300;
    // This first screen is opened only to leave a known height behind for the next one.
    open().gameObject().destroy();
    step();
    ASSERT_EQ(ViewControllerBase::SafeAreaHeight, 50);

    // The known height sizes the strip in the start step; the first check
    // of the new screen then recomputes it.
    auto& second = open();
    EXPECT_EQ(second.hookCalls, 2);
    step(5);
    EXPECT_EQ(second.hookCalls, 2) << "an unchanged screen costs no resize";

    // A rotation or split screen: picked up on the next frame.
    device.heightPx = 1080;
    device.safeTopPx = 1040;
    step();
    // One more call for one change: 1080 - 1040 = 40 pixels now give a strip of 20.
    EXPECT_EQ(second.hookCalls, 3);
    EXPECT_EQ(ViewControllerBase::SafeAreaHeight, 20);
    EXPECT_EQ(stripOf(second)->height(), 20);
}

TEST_F(ViewControllerBaseTest, PlayTimeCountsWallClockSecondsEveryThirtySeconds) {
    struct Case {
        const char* name;
        std::int64_t clockJumpMs;  // during the first interval
        int firstTick, secondTick;  // playSeconds added by each tick
    };
    const Case cases[] = {
        {"a plain interval", 0, 30, 30},
        {"ten minutes in the background", 600'000, 630, 30},
        {"the clock moved back an hour", -3'600'000, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts well above zero so that time wrongly taken off would show as a smaller number.
        model().playSeconds.set(1000);
        auto& screen = open();
        const std::int64_t started = screen.lastPlayTick;
        EXPECT_EQ(started, ui.clock().nowMs() / 1000);
        // The two waits add up to one 30 s interval of game time, and the clock jump falls inside
        // it. The tick then sees 30 + 600 = 630 s for the background case, while 30 - 3600 is
        // negative and adds nothing.
        wait(10);
        ui.clock().advanceMs(c.clockJumpMs);
        wait(20);
        // Whole seconds of a clock that moves in frames: one either way.
        EXPECT_NEAR(model().playSeconds.get(), 1000 + c.firstTick, 1);
        if (c.clockJumpMs < 0) {
            EXPECT_EQ(model().playSeconds.get(), 1000) << "nothing is taken off";
        }
        // The mark must follow the clock even when it went backwards. Otherwise the next tick
        // would still measure from the later time and add 0 instead of 30.
        EXPECT_EQ(screen.lastPlayTick, ui.clock().nowMs() / 1000) << "follows the clock";
        wait(30);
        EXPECT_NEAR(model().playSeconds.get(), 1000 + c.firstTick + c.secondTick, 1);
        screen.gameObject().destroy();
        step();
    }
}

TEST_F(ViewControllerBaseTest, TeardownStopsTheTimersAndDisposesThePanelAndKeptWindows) {
    struct CountingWindow final : ui::Window {
        int hidden = 0;
        void onInit() override {
            auto pane = ui::make<ui::Component>();
            pane->setSize(100, 100);
            setContentPane(pane);
            setModal(true);
        }
        void onHide() override { ++hidden; }
    };
    auto& screen = open();
    // This shared copy keeps the panel's memory alive after the screen is gone, so its state can
    // still be read below.
    auto panel = screen.uiRoot;
    EXPECT_EQ(panel->parent(), &ui.root());
    EXPECT_EQ(ui.root().childIndex(panel.get()), 0) << "under everything else";
    auto window = screen.keepWindow(ui::make<CountingWindow>());
    window->show();
    ASSERT_TRUE(window->isShowing());
    model().playSeconds.set(0);

    screen.gameObject().destroy();
    step();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_TRUE(window->isDisposed());
    EXPECT_FALSE(window->isShowing());
    EXPECT_EQ(window->hidden, 0) << "aborted, not hidden";
    // The window is modal, so this also shows that nothing put on the root for it has stayed.
    EXPECT_EQ(ui.root().numChildren(), 0);
    // Longer than one 30 s interval, so a play-time timer that survived the teardown would have
    // added to the 0 set above.
    wait(31);
    EXPECT_EQ(model().playSeconds.get(), 0);
}

TEST_F(ViewControllerBaseTest, TheBannerSlotIsHeldUntilReleasedAndReleasingTwiceDoesNothing) {
    sdk::ScriptedAdsSdk ads;
    // The fixture installs no ads client, so this test installs its own and has to put the earlier
    // one back at the end.
    sdk::AdsSdk* previousAds = sdk::installAds(&ads);
    auto& screen = open();
    screen.ReleaseBannerSlot();
    EXPECT_EQ(screen.bannerSlot, 0) << "no request, no banner";

    screen.RequestBannerSlot(services::placements::kBannerPlay);
    // A slot of 0 means that none is held. A request made without a controller is dropped and not
    // remembered, so it has to be made again below.
    EXPECT_EQ(screen.bannerSlot, 0) << "no banner controller yet";

    auto& banners = app->createObject("banners").addComponent<services::BannerViewController>();
    screen.RequestBannerSlot(services::placements::kBannerPlay);
    const int slot = screen.bannerSlot;
    ASSERT_GT(slot, 0);
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 1);
    screen.ReleaseBannerSlot();
    EXPECT_EQ(screen.bannerSlot, 0);
    // The controller still knows the slot after its last holder let go, with a count of 0. The
    // screen has forgotten the number, so a second release has nothing to give back.
    EXPECT_EQ(banners.FindBannerSlot(slot)->refCount, 0);
    screen.ReleaseBannerSlot();
    EXPECT_EQ(screen.bannerSlot, 0);

    // An unknown placement leaves the screen without a slot, just as a missing controller does.
    screen.RequestBannerSlot("no-such-placement");
    EXPECT_EQ(screen.bannerSlot, 0);
    // The controller is destroyed, and a frame run, while the local ads client is still alive and
    // installed.
    banners.gameObject().destroy();
    step();
    sdk::installAds(previousAds);
}

}  // namespace
}  // namespace shell::test
