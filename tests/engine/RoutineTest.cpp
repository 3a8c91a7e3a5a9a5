/*
 * Checks when coroutine routines run, in what order they resume, and that their frames are
 * destroyed on time. Routines append words to a Trace, and Guard locals append a "~" entry when
 * their frame goes, so one list shows both progress and cleanup. A RoutineRunner runs a routine up
 * to its first wait as soon as it is started, and later ticks resume it; the RoutineHandle reports
 * whether it is done and can stop it. The traces must outlive the runner, because destroying a
 * runner also destroys waiting frames, which still write to them.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::nextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineRunner;
using engine::waitSeconds;

// Records what a routine did; a local of this type notes its own destruction.
struct Trace {
    std::vector<std::string> steps;
};
// Holds a plain pointer, so the trace has to live longer than the routine that owns this guard.
struct Guard {
    Trace* trace;
    const char* name;
    ~Guard() { trace->steps.push_back(std::string("~") + name); }
};

Routine waitThenMark(Trace& t, double seconds) {
    Guard g{&t, "wait"};
    t.steps.push_back("start");
    co_await waitSeconds(seconds);
    t.steps.push_back("resumed");
}

TEST(RoutineTest, WaitsTenSecondsOfRunnerTime) {
    Trace t;
    RoutineRunner runner;
    RoutineHandle h = runner.start(waitThenMark(t, 10.0));
    EXPECT_EQ(t.steps, std::vector<std::string>{"start"});  // ran to its first wait at once
    int ticks = 0;
    // 10 s at 120 ticks per second is 1200 ticks, checked exactly, so rounding in the summed time
    // may not shift the end. The limit of 5000 makes a routine that never ends fail instead of
    // hanging.
    while (!h.isDone() && ticks < 5000) {
        runner.tick(1.0 / 120.0);
        ++ticks;
    }
    EXPECT_EQ(ticks, 1200);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"start", "resumed", "~wait"}));
    EXPECT_EQ(runner.size(), 0u);
}

Routine child(Trace& t) {
    Guard g{&t, "child"};
    t.steps.push_back("child start");
    co_await nextFrame();
    t.steps.push_back("child end");
}

Routine instant(Trace& t) {
    t.steps.push_back("instant");
    co_return;
}

Routine parent(Trace& t) {
    Guard g{&t, "parent"};
    t.steps.push_back("parent start");
    // The child's frame is gone before the parent goes on: "~child" comes before "after child".
    co_await child(t);
    t.steps.push_back("after child");
    co_await instant(t);  // finishes without suspending
    t.steps.push_back("after instant");
    co_await nextFrame();
    t.steps.push_back("parent end");
}

TEST(RoutineTest, AwaitedRoutinesResumeTheirParentWhenTheyEnd) {
    Trace t;
    RoutineRunner runner;
    RoutineHandle h = runner.start(parent(t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start", "child start"}));
    // A single tick carries the child to its end, then the parent through the instant routine and
    // up to its own nextFrame.
    runner.tick(0.016);
    EXPECT_EQ(t.steps,
              (std::vector<std::string>{"parent start", "child start", "child end", "~child",
                                        "after child", "instant", "after instant"}));
    EXPECT_FALSE(h.isDone());
    runner.tick(0.016);
    EXPECT_EQ(t.steps.back(), "~parent");
    EXPECT_TRUE(h.isDone());
}

TEST(RoutineTest, NextFrameAndZeroWaitResumeOnTheNextTick) {
    Trace t;
    RoutineRunner runner;
    runner.start(waitThenMark(t, 0.0));
    EXPECT_EQ(t.steps.size(), 1u);
    // Even a wait of zero suspends, and a tick of zero length is enough to resume it. The three
    // steps are "start", "resumed" and "~wait".
    runner.tick(0.0);
    EXPECT_EQ(t.steps.size(), 3u);
}

// The lifetime table: every way a routine can lose its owner. In each case
// the routine must never run again, and its frame (the Guard) must be gone.
struct Owner {
    // Declared first and so destroyed last, which lets frames destroyed along with the runner
    // still write to it.
    Trace trace;
    std::unique_ptr<RoutineRunner> runner = std::make_unique<RoutineRunner>();
    RoutineHandle handle;
    std::function<void(Owner&)> inside;  // runs inside the routine on its first resume
};

Routine ownedRoutine(Owner& o) {
    Trace& t = o.trace;  // the trace outlives the runner in these tests
    Guard g{&t, "frame"};
    co_await nextFrame();
    t.steps.push_back("ran");
    // The call may stop this routine or destroy the runner that is resuming it. Control still
    // returns here, so the frame has to last until the next co_await.
    if (o.inside)
        o.inside(o);
    co_await nextFrame();
    t.steps.push_back("ran after");  // must never happen
}

Routine nestedOwnedRoutine(Owner& o) {
    Guard g{&o.trace, "outer"};
    co_await ownedRoutine(o);
    o.trace.steps.push_back("outer after");  // must never happen
}

TEST(RoutineTest, NothingRunsAfterItsOwnerStopsOrDies) {
    struct Case {
        const char* name;
        bool nested;
        // Before any tick: cut the routine off (or not, when `inside` does it).
        std::function<void(Owner&)> before;
        std::function<void(Owner&)> inside;
        std::vector<std::string> expect;
    };
    // "ran" appears only where the cut comes from inside the routine. In the nested cases the
    // child's frame goes before its parent's.
    const Case cases[] = {
        {"stopped before it resumes",
         false,
         [](Owner& o) { EXPECT_TRUE(o.handle.stop()); },
         nullptr,
         {"~frame"}},
        {"runner destroyed before it resumes",
         false,
         [](Owner& o) { o.runner.reset(); },
         nullptr,
         {"~frame"}},
        {"stops itself",
         false,
         nullptr,
         [](Owner& o) { EXPECT_TRUE(o.handle.stop()); },
         {"ran", "~frame"}},
        {"destroys its runner",
         false,
         nullptr,
         [](Owner& o) { o.runner.reset(); },
         {"ran", "~frame"}},
        {"stopAll from inside",
         false,
         nullptr,
         [](Owner& o) { o.runner->stopAll(); },
         {"ran", "~frame"}},
        {"nested: stopped before",
         true,
         [](Owner& o) { o.handle.stop(); },
         nullptr,
         {"~frame", "~outer"}},
        {"nested: runner destroyed from inside the child",
         true,
         nullptr,
         [](Owner& o) { o.runner.reset(); },
         {"ran", "~frame", "~outer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owner o;
        o.inside = c.inside;
        o.handle = o.runner->start(c.nested ? nestedOwnedRoutine(o) : ownedRoutine(o));
        if (c.before)
            c.before(o);
        // The inside hook may have reset the runner, hence the check. Four ticks exceed the two
        // waits, so a routine that wrongly lived on would record "ran after".
        for (int i = 0; i < 4 && o.runner; ++i)
            o.runner->tick(0.1);
        o.runner.reset();
        EXPECT_EQ(o.trace.steps, c.expect);
        // The handle must still answer after its runner is gone.
        EXPECT_TRUE(o.handle.isDone());
        EXPECT_FALSE(o.handle.stop());  // a second stop reports false
    }
}

Routine starter(RoutineRunner& runner, Trace& t) {
    t.steps.push_back("outer");
    runner.start(waitThenMark(t, 0.0));  // started from inside a tick
    co_await nextFrame();
    t.steps.push_back("outer end");
}

TEST(RoutineTest, RoutinesStartedDuringATickWaitForTheNextOne) {
    Trace t;
    RoutineRunner runner;
    // The lambda takes its arguments as parameters, which are kept in the coroutine frame.
    // Captures would live in the temporary lambda, which is gone by the first tick.
    runner.start([](RoutineRunner& r, Trace& tr) -> Routine {
        co_await nextFrame();
        co_await starter(r, tr);
    }(runner, t));
    runner.tick(0.1);
    // The new routine runs to its first wait within this tick, but its zero wait ends only in the
    // next one.
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer", "start"}));
    // The lambda and the starter it awaits count as one routine; the one started inside is the
    // second.
    EXPECT_EQ(runner.size(), 2u);
    runner.tick(0.1);
    EXPECT_EQ(t.steps,
              (std::vector<std::string>{"outer", "start", "outer end", "resumed", "~wait"}));
    EXPECT_EQ(runner.size(), 0u);
}

TEST(RoutineTest, EmptyRoutineIsDoneAtOnce) {
    RoutineRunner runner;
    // A default Routine has nothing to run, so its handle is done from the start and there is
    // nothing to stop.
    RoutineHandle h = runner.start(Routine{});
    EXPECT_TRUE(h.isDone());
    EXPECT_FALSE(h.stop());
    EXPECT_TRUE(RoutineHandle{}.isDone());
}

}  // namespace
