/*
 * Drives ui::timers() through a UiDriver that advances frames without rendering, and counts how
 * often callbacks run. Timers are identified by owner and key together, and the tests cover repeat
 * counts, replacement, and adding or removing from inside a callback. The last tests cover
 * lifetimes: a scoped handle that ends its timer, and coroutines bound to objects. Callbacks write
 * to locals of the test by reference, so those locals must outlive the frames that are stepped.
 */
#include "ui/TimerService.h"

#include <gtest/gtest.h>

#include "support/UiDriver.h"
#include "ui/Graph.h"

namespace {

using ui::TimerService;

class TimerTest : public ::testing::Test {
protected:
    support::UiDriver ui{{.render = false}};
    std::shared_ptr<ui::Graph> owner = ui::make<ui::Graph>();
    std::shared_ptr<ui::Graph> other = ui::make<ui::Graph>();
};

TEST_F(TimerTest, RepeatCountsTable) {
    struct Case {
        const char* name;
        float interval;
        int repeat;
        int frames;  // of 1/60 s
        int calls;
    };
    // With frames of 1/60 s, a 0.5 s timer is due on frame 30 and not on frame 29, and 300 frames
    // hold five periods of 1 s. A zero interval fires on each frame.
    const Case kCases[] = {
        {"one shot fires once", 0.5f, 1, 120, 1},
        {"one shot not yet due", 0.5f, 1, 29, 0},
        {"one shot due on its frame", 0.5f, 1, 30, 1},
        {"three times", 0.25f, 3, 600, 3},
        {"forever every second", 1.0f, TimerService::kForever, 300, 5},
        {"every frame", 0.0f, TimerService::kForever, 7, 7},
        {"next frame only", 0.0f, 1, 5, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        ui::timers().add(*owner, "t", c.interval, c.repeat, [&] { ++calls; });
        ui.step(c.frames);
        EXPECT_EQ(calls, c.calls);
        // The endless cases are still running here, and their callback refers to calls, which dies
        // with this pass of the loop.
        ui::timers().remove(owner.get(), "t");
    }
}

TEST_F(TimerTest, TheSameOwnerAndKeyIsOneTimerRestartedByTheSecondAdd) {
    int first = 0, second = 0;
    ui::timers().once(*owner, "hide", 1.0f, [&] { ++first; });
    ui.wait(0.5f);
    ui::timers().once(*owner, "hide", 1.0f, [&] { ++second; });
    EXPECT_EQ(ui::timers().count(), 1u);
    ui.wait(0.9f);  // 1.4 s after the first add: the first would have fired
    EXPECT_EQ(first + second, 0);
    ui.wait(0.2f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, OtherKeysAndOtherOwnersAreOtherTimers) {
    int calls = 0;
    ui::timers().once(*owner, "a", 0.1f, [&] { ++calls; });
    ui::timers().once(*owner, "b", 0.1f, [&] { ++calls; });
    ui::timers().once(*other, "a", 0.1f, [&] { ++calls; });
    EXPECT_EQ(ui::timers().count(), 3u);
    ui.wait(0.2f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ui::timers().count(), 0u);
}

TEST_F(TimerTest, RemovingInsideACallbackStopsItAndOthersAtOnce) {
    int self = 0, victim = 0;
    // This timer is added before the victim and takes its turn first, so the victim is gone before
    // it has run even once.
    ui::timers().frameLoop(*owner, "self", [&] {
        ++self;
        ui::timers().remove(owner.get(), "self");
        ui::timers().remove(other.get(), "victim");
    });
    ui::timers().frameLoop(*other, "victim", [&] { ++victim; });
    ui.step(5);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);  // removed before its turn in the same frame
    EXPECT_FALSE(ui::timers().remove(owner.get(), "self"));
}

TEST_F(TimerTest, ReAddingItselfFromItsOwnCallbackKeepsOneTimer) {
    int calls = 0;
    // The lambda reaches again by reference to add it once more, so the variable has to stay alive
    // while the timer can fire.
    std::function<void()> again = [&] {
        ++calls;
        ui::timers().once(*owner, "again", 0.1f, again);
    };
    ui::timers().once(*owner, "again", 0.1f, again);
    ui.wait(1.05f);
    // Ten periods of 0.1 s fit into 1.05 s. The tenth call added the timer that is still pending,
    // hence the count of one.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(ui::timers().count(), 1u);
}

TEST_F(TimerTest, CallLaterRunsOnTheNextFrameNotTheCurrentOne) {
    int later = 0;
    ui::timers().frameLoop(*owner, "outer", [&] {
        ui::timers().callLater(*other, "later", [&] { ++later; });
        ui::timers().remove(owner.get(), "outer");
    });
    // The first step runs outer, which queues later and removes itself. Only the second step runs
    // later.
    ui.step();
    EXPECT_EQ(later, 0);
    ui.step();
    EXPECT_EQ(later, 1);
}

TEST_F(TimerTest, ScopedTimerEndsWithItsHandle) {
    int calls = 0;
    {
        auto handle =
            ui::timers().addScoped(this, "tick", 0, TimerService::kForever, [&] { ++calls; });
        ui.step(3);
        EXPECT_TRUE(ui::timers().exists(this, "tick"));
    }
    ui.step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(ui::timers().exists(this, "tick"));
}

engine::Routine countTicks(int* ticks) {
    for (;;) {
        co_await engine::waitSeconds(0.1);
        ++*ticks;
    }
}

TEST_F(TimerTest, RoutinesRunOnTheServiceAndEndWithWhatTheyTouch) {
    int free = 0, bound = 0;
    auto freeHandle = ui::timers().startRoutine(countTicks(&free));
    // The braces name the objects this routine depends on. Disposing just one of them is enough to
    // end it.
    auto boundHandle = ui::timers().startRoutine(countTicks(&bound), {owner.get(), other.get()});
    ui.wait(0.35f);
    // Ticks fall at 0.1, 0.2 and 0.3 s. After the further 0.5 s the free routine has eight, while
    // the bound one stays at three.
    EXPECT_EQ(free, 3);
    EXPECT_EQ(bound, 3);
    other->dispose();
    EXPECT_TRUE(boundHandle.isDone());
    ui.wait(0.5f);
    EXPECT_EQ(bound, 3);
    EXPECT_EQ(free, 8);
    EXPECT_FALSE(freeHandle.isDone());
    EXPECT_EQ(ui::timers().routineCount(), 1u);
}

}  // namespace
