/*
 * Tests a queue of callbacks that may be posted from any thread and that run only when
 * runPending() is called, on the thread that calls it. One test fixes the order and the treatment
 * of work posted during a run, the other the hand-over between threads.
 */
#include "engine/Dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(DispatcherTest, RunsInPostingOrderAndDefersWorkPostedWhileRunning) {
    engine::Dispatcher d;
    std::vector<int> order;
    d.post([&] { order.push_back(1); });
    d.post([&] {
        order.push_back(2);
        d.post([&] { order.push_back(4); });
    });
    d.post([&] { order.push_back(3); });
    d.post(nullptr);  // ignored

    // The count covers only the work present when the pass began. The callback posted by the
    // second one waits for the next pass, so work that keeps posting itself cannot hold up the
    // caller forever.
    EXPECT_EQ(d.runPending(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(d.empty());
    EXPECT_EQ(d.runPending(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(d.runPending(), 0);
}

TEST(DispatcherTest, WorkFromOtherThreadsRunsOnTheCallingThread) {
    engine::Dispatcher d;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    // Plain containers without a lock are enough here, because the callbacks that touch them all
    // run on this thread.
    std::vector<int> perThread(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i)
                d.post([&, t, i] {
                    // Each thread's posts keep their own order.
                    EXPECT_EQ(perThread[t], i);
                    ++perThread[t];
                    ranOn.push_back(std::this_thread::get_id());
                });
        });
    }
    // Joining first guarantees that all 4 x 100 posts are queued before the single pass below
    // counts them.
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(d.runPending(), 400);
    for (auto id : ranOn)
        EXPECT_EQ(id, main);
}

}  // namespace
