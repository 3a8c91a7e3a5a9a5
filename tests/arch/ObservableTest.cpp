/*
 * Checks when an observable value notifies its observers. A write through set is compared with the
 * current value first and answers whether it replaced it, setSilently stores without notifying,
 * and a list notifies even for an equal write. Observers run in registration order and may write
 * again or disconnect one another during a notification.
 */
#include "arch/Observable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

TEST(Observable, EqualWriteDoesNothing) {
    arch::Observable<int> v(5);
    int calls = 0;
    auto c = v.observe([&](const int&) { ++calls; });
    EXPECT_FALSE(v.set(5));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(v.set(6));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(v.get(), 6);
}

TEST(Observable, CallbacksRunInRegistrationOrderWithTheNewValue) {
    arch::Observable<std::string> v("a");
    std::vector<std::string> seen;
    auto c1 = v.observe([&](const std::string& s) { seen.push_back("1:" + s); });
    auto c2 = v.observe([&](const std::string& s) { seen.push_back("2:" + s); });
    v = std::string("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:b", "2:b"}));
}

TEST(Observable, SetSilentlyReplacesWithoutNotifying) {
    arch::Observable<int> v;
    int calls = 0;
    auto c = v.observe([&](const int&) { ++calls; });
    v.setSilently(3);
    EXPECT_EQ(v.get(), 3);
    EXPECT_EQ(calls, 0);
}

// Answers true for "equal", which makes set drop the write. An empty string equals nothing, not
// even another empty one.
struct CaseInsensitiveFirstChar {
    bool operator()(const std::string& a, const std::string& b) const {
        return !a.empty() && !b.empty() && std::tolower(a[0]) == std::tolower(b[0]);
    }
};

TEST(Observable, ReplacedComparerDecidesWhatIsAChange) {
    arch::Observable<std::string, CaseInsensitiveFirstChar> v("apple");
    int calls = 0;
    auto c = v.observe([&](const std::string&) { ++calls; });
    // "Avocado" and "apple" share a first letter apart from case, so the old value stays.
    EXPECT_FALSE(v.set("Avocado"));
    EXPECT_EQ(v.get(), "apple");
    EXPECT_TRUE(v.set("banana"));
    EXPECT_EQ(calls, 1);
}

TEST(ObservableList, WritingBackTheSameListStillNotifies) {
    arch::ObservableList<int> list;
    int calls = 0;
    auto c = list.observe([&](const std::vector<int>&) { ++calls; });
    auto items = list.get();
    list.set(items);
    items.push_back(1);
    list.set(items);
    // The first write is identical and the second is one item longer; both count.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(list.get().size(), 1u);
}

TEST(Observable, CallbackThatWritesAgainSeesConsistentValues) {
    arch::Observable<int> v(0);
    std::vector<int> seen;
    arch::Connection c1 = v.observe([&](const int& x) {
        seen.push_back(x);
        if (x == 1)
            v.set(2);  // re-entrant write
    });
    v.set(1);
    EXPECT_EQ(v.get(), 2);
    // set(1) reports 1, the nested set(2) reports 2, and the x == 1 test stops it there.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Observable, ObserverDisconnectedByAnEarlierObserverDoesNotRun) {
    arch::Observable<int> v;
    int late = 0;
    // Declared ahead of the first observer, whose callback captures it by reference.
    arch::Connection second;
    auto first = v.observe([&](const int&) { second.disconnect(); });
    second = v.observe([&](const int&) { ++late; });
    v.set(1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(v.observerCount(), 1u);
}

}  // namespace
