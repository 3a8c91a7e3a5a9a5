/*
 * Exercises typed delivery through an event bus: subscribing returns a connection whose life
 * bounds the subscription, send runs the callbacks at once, and post holds an event until
 * flushPosted. One group of cases changes subscriptions, or destroys a subscriber's owner, while a
 * send is still running. Callbacks record their calls in counters or vectors, so both the number
 * and the order of deliveries can be compared. Connections and lifetimes are also tested directly,
 * including a connection that outlives its bus.
 */
#include "arch/EventBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Ping {
    int value = 0;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the family test
// needs.
struct ITask {
    virtual ~ITask() = default;
    int Value = 0;
};
struct ClearTask : ITask {
    using Family = ITask;
    int lines = 0;
};
struct ScoreTask : ITask {
    using Family = ITask;
};

TEST(EventBus, DeliversToSubscribersInOrder) {
    arch::EventBus bus;
    std::vector<std::string> calls;
    // The connection has to be kept in a variable: a discarded one would end the subscription
    // before the send.
    auto a =
        bus.subscribe<Ping>([&](const Ping& p) { calls.push_back("a" + std::to_string(p.value)); });
    auto b =
        bus.subscribe<Ping>([&](const Ping& p) { calls.push_back("b" + std::to_string(p.value)); });
    bus.send(Ping{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(EventBus, DestroyedConnectionStopsDelivery) {
    arch::EventBus bus;
    int calls = 0;
    {
        auto c = bus.subscribe<Ping>([&](const Ping&) { ++calls; });
        bus.send(Ping{});
    }
    bus.send(Ping{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.subscriberCount<Ping>(), 0u);
}

// Changes made from inside a callback, during one send.
TEST(EventBus, CallbacksMayChangeSubscriptionsDuringSend) {
    {
        SCOPED_TRACE("a callback disconnects itself");
        arch::EventBus bus;
        std::vector<int> ran;
        // Declared before subscribing so that the callback can capture it by reference; it
        // receives the real connection before the first send.
        arch::Connection self;
        self = bus.subscribe<Ping>([&](const Ping&) {
            ran.push_back(1);
            self.disconnect();
        });
        auto other = bus.subscribe<Ping>([&](const Ping&) { ran.push_back(2); });
        bus.send(Ping{});
        bus.send(Ping{});
        // The first send gives 1, 2 and the second only 2: removing the running entry must not
        // make the bus skip the one after it.
        EXPECT_EQ(ran, (std::vector<int>{1, 2, 2}));
    }
    {
        SCOPED_TRACE("a callback disconnects a later subscriber: it does not run");
        arch::EventBus bus;
        std::vector<int> ran;
        arch::Connection later;
        auto first = bus.subscribe<Ping>([&](const Ping&) {
            ran.push_back(1);
            later.disconnect();
        });
        later = bus.subscribe<Ping>([&](const Ping&) { ran.push_back(2); });
        bus.send(Ping{});
        EXPECT_EQ(ran, (std::vector<int>{1}));
    }
    {
        SCOPED_TRACE("a subscriber added during a send runs from the next send");
        arch::EventBus bus;
        std::vector<int> ran;
        arch::Connection added;
        auto first = bus.subscribe<Ping>([&](const Ping&) {
            ran.push_back(1);
            // Adds the subscriber once only; the second send finds it connected and leaves it
            // alone.
            if (!added.connected())
                added = bus.subscribe<Ping>([&](const Ping&) { ran.push_back(2); });
        });
        bus.send(Ping{});
        bus.send(Ping{});
        EXPECT_EQ(ran, (std::vector<int>{1, 1, 2}));
    }
    {
        SCOPED_TRACE("a callback destroys its owner (and so the owner's lifetime)");
        // Both handlers capture this, and life holds their connections, so destroying the owner
        // also disconnects them.
        struct Owner {
            explicit Owner(arch::EventBus& bus, std::vector<int>& ran,
                           std::unique_ptr<Owner>& self) {
                life.add(bus.subscribe<Ping>([&ran, &self, this](const Ping&) {
                    // Has to read value before the reset below; after that, this points at a
                    // destroyed object.
                    ran.push_back(value);
                    self.reset();  // destroys this object from inside its own callback
                }));
                life.add(
                    bus.subscribe<Ping>([&ran, this](const Ping&) { ran.push_back(value + 1); }));
            }
            // The first handler records 10; the second would record 11 if it still ran.
            int value = 10;
            arch::Lifetime life;
        };
        arch::EventBus bus;
        std::vector<int> ran;
        std::unique_ptr<Owner> owner;
        // Passes the still empty pointer by reference. The handler uses it only during a send,
        // when it already holds the new object.
        owner = std::make_unique<Owner>(bus, ran, owner);
        bus.send(Ping{});
        bus.send(Ping{});
        EXPECT_EQ(ran, (std::vector<int>{10}));  // its second handler never ran on the dead owner
        EXPECT_EQ(bus.subscriberCount<Ping>(), 0u);
    }
    {
        SCOPED_TRACE("a callback sends again (re-entrant)");
        arch::EventBus bus;
        std::vector<int> ran;
        auto c = bus.subscribe<Ping>([&](const Ping& p) {
            ran.push_back(p.value);
            // Ends the recursion: 1 sends 2, 2 sends 3, and 3 sends nothing.
            if (p.value < 3)
                bus.send(Ping{p.value + 1});
        });
        bus.send(Ping{1});
        EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    }
}

TEST(EventBus, FamilySubscribersReceiveEveryMemberAndCanReadTheRecord) {
    arch::EventBus bus;
    std::vector<std::string> seen;
    auto concrete = bus.subscribe<ClearTask>(
        [&](const ClearTask& e) { seen.push_back("clear" + std::to_string(e.lines)); });
    auto family = bus.subscribe<ITask>([&](const ITask& e) {
        if (auto* clear = dynamic_cast<const ClearTask*>(&e)) {
            seen.push_back("family-clear" + std::to_string(clear->lines));
        } else {
            seen.push_back("family-other" + std::to_string(e.Value));
        }
    });
    ClearTask clear;
    clear.lines = 2;
    bus.send(clear);
    ScoreTask score;
    score.Value = 7;
    bus.send(score);
    // One send of the ClearTask reaches its own subscriber and the ITask one; the ScoreTask has no
    // subscriber of its own type and reaches the ITask one alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"clear2", "family-clear2", "family-other7"}));
}

TEST(EventBus, PostedEventsWaitForFlushAndPostsDuringFlushWaitForTheNext) {
    arch::EventBus bus;
    std::vector<int> ran;
    auto c = bus.subscribe<Ping>([&](const Ping& p) {
        ran.push_back(p.value);
        if (p.value == 1)
            bus.post(Ping{2});
    });
    bus.post(Ping{1});
    EXPECT_TRUE(ran.empty());
    bus.flushPosted();
    // Handling 1 posts 2 in the middle of this flush, so 2 has to stay queued until the next
    // flush; otherwise a handler that keeps posting could keep one flush going for ever.
    EXPECT_EQ(ran, (std::vector<int>{1}));
    bus.flushPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(Connection, DisconnectReportsWhetherItDidAnything) {
    arch::EventBus bus;
    auto c = bus.subscribe<Ping>([](const Ping&) {});
    EXPECT_TRUE(c.connected());
    EXPECT_TRUE(c.disconnect());
    EXPECT_FALSE(c.disconnect());
    arch::Connection never;
    // A default-constructed connection has nothing to end and answers false, like one already
    // disconnected.
    EXPECT_FALSE(never.disconnect());
}

TEST(Connection, OutlivingTheBusIsHarmless) {
    arch::Connection c;
    {
        arch::EventBus bus;
        c = bus.subscribe<Ping>([](const Ping&) {});
    }
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(c.disconnect());
}

TEST(Connection, MoveAssignDisconnectsThePreviousOne) {
    arch::EventBus bus;
    int a = 0, b = 0;
    arch::Connection c = bus.subscribe<Ping>([&](const Ping&) { ++a; });
    // The assignment ends the subscription that counts a, so the send below reaches only the new
    // one.
    c = bus.subscribe<Ping>([&](const Ping&) { ++b; });
    bus.send(Ping{});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Lifetime, ResetDisconnectsEverythingItHolds) {
    arch::EventBus bus;
    int calls = 0;
    arch::Lifetime life;
    life.add(bus.subscribe<Ping>([&](const Ping&) { ++calls; }));
    life += bus.subscribe<Ping>([&](const Ping&) { ++calls; });
    bus.send(Ping{});
    life.reset();
    bus.send(Ping{});
    // Both calls come from the send before the reset, one for each way of adding a connection.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(life.size(), 0u);
}

}  // namespace
