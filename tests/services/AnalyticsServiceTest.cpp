/*
 * Drives the analytics service against scripted analytics, messaging and permission clients and
 * inspects what they recorded. InitAnalytics asks for a dependency check, the test completes that
 * check by hand, and deliver() lets the outcome reach the service and its callback. Events sent
 * before this start are dropped, so tests of event content call startAnalytics() first. Log lines
 * are captured as well, both to find expected warnings and to prove that private data stays out.
 */
#include "services/AnalyticsService.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/Messaging.h"

namespace services::test {
namespace {

using A = AnalyticsService;
namespace std_names = sdk::standard;

class AnalyticsTest : public ServicesTest {
protected:
    // Keeps the recorded order, so a comparison with the result checks the sequence of the
    // parameters as well as their names.
    std::vector<std::string> names(const sdk::ScriptedAnalyticsClient::Event& e) {
        std::vector<std::string> out;
        for (const auto& p : e.parameters)
            out.push_back(p.name);
        return out;
    }
};

TEST_F(AnalyticsTest, EventsBeforeTheStartAreDroppedWithAWarning) {
    A::LogPlayStart(1, 2);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(warnings.empty());
    warnings.clear();
    // Neither item number is accepted, and no warning appears although the service has not
    // started. The item number is therefore checked before the started state; the other way round,
    // these calls would warn like the play start above.
    A::LogItemUsed(4, 1, 1);
    A::LogItemUsed(-1, 1, 1);
    EXPECT_TRUE(warnings.empty()) << "bad item numbers are dropped silently";
}

// The callback of the first call is the one that runs. The second call arrives while the check is
// pending and the third after success, and neither reports back, so callers must not wait for an
// answer from a repeated call.
TEST_F(AnalyticsTest, StartsOnceAndStartsMessaging) {
    std::vector<bool> done;
    A::InitAnalytics([&](bool ok) { done.push_back(ok); });
    A::InitAnalytics([&](bool ok) { done.push_back(ok); });
    EXPECT_EQ(analytics.checks, 1) << "a second call while the first runs does nothing";
    analytics.completeCheck();
    deliver();
    A::InitAnalytics([&](bool ok) { done.push_back(ok); });
    deliver();
    EXPECT_EQ(done, std::vector<bool>{true});
    EXPECT_TRUE(analytics.collectionEnabled);
    EXPECT_EQ(analytics.sessionTimeout, std::chrono::seconds(1800));
    EXPECT_EQ(messaging.handlerCount(), 2u);
    EXPECT_EQ(permission.requested,
              std::vector<std::string>{sdk::NotificationPermission::kPostNotifications});
}

// A failed check reports false and gives up the running state, so the next call starts a new
// check. Without that, one failure would block analytics until the process ends.
TEST_F(AnalyticsTest, FailedCheckCanBeRetried) {
    std::vector<bool> done;
    A::InitAnalytics([&](bool ok) { done.push_back(ok); });
    analytics.completeCheck(sdk::DependencyStatus::Missing);
    deliver();
    A::InitAnalytics([&](bool ok) { done.push_back(ok); });
    analytics.completeCheck();
    deliver();
    EXPECT_EQ(done, (std::vector<bool>{false, true}));
}

TEST_F(AnalyticsTest, EventNamesAndParameterOrder) {
    startAnalytics();
    struct Case {
        const char* name;
        std::function<void()> send;
        std::string event;
        std::vector<std::string> params;
    };
    // Each row pairs one call with the exact event name and parameter order it must produce. The
    // item number goes into the name, so item 2 is sent as item_used_2. An adventure revive has
    // its own event name, while classic and challenge share one.
    const Case cases[] = {
        {"play start",
         [] { A::LogPlayStart(3, 7); },
         A::kEventPlayStart,
         {A::kParamGames, A::kParamRound}},
        {"level start", [] { A::LogLevelStart(7); }, std_names::kEventLevelStart, {A::kParamLevel}},
        {"level end",
         [] { A::LogLevelEnd(7, 90, 1, true); },
         std_names::kEventLevelEnd,
         {A::kParamLevel, A::kParamSuccess, A::kParamDuration, A::kParamRevives}},
        {"classic score",
         [] { A::LogClassicScore(1200, 7, 1, 95); },
         std_names::kEventPostScore,
         {A::kParamScore, A::kParamRound, A::kParamDuration, A::kParamRevives}},
        {"item used",
         [] { A::LogItemUsed(2, 7, 40); },
         "item_used_2",
         {A::kParamLevel, A::kParamItem, A::kParamPoints}},
        {"classic revive",
         [] { A::LogRevive(data::PlayMode::Classic, 7, 500); },
         A::kEventRevive,
         {A::kParamLevel, A::kParamPoints}},
        {"challenge revive",
         [] { A::LogRevive(data::PlayMode::Challenge, 7, 500); },
         A::kEventRevive,
         {A::kParamLevel, A::kParamPoints}},
        {"adventure revive",
         [] { A::LogRevive(data::PlayMode::Adventure, 7, 50); },
         A::kEventAdventureRevive,
         {A::kParamLevel, A::kParamPoints}},
        {"earn",
         [] { A::LogEarnCurrency(5, "skinpoint"); },
         std_names::kEventEarnVirtualCurrency,
         {std_names::kParamVirtualCurrencyName, std_names::kParamValue}},
        {"ad revenue",
         [] { A::LogAdRevenue(0.01, "USD", "Precise"); },
         A::kEventAdRevenue,
         {std_names::kParamValue, std_names::kParamCurrency, A::kParamPrecision}},
        {"rewarded asked", [] { A::LogRewardedRequested(); }, A::kEventRewardedRequested, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the earlier events lets the count below prove that a call sends exactly one
        // event.
        analytics.events.clear();
        c.send();
        ASSERT_EQ(analytics.events.size(), 1u);
        EXPECT_EQ(analytics.events[0].name, c.event);
        EXPECT_EQ(names(analytics.events[0]), c.params);
    }
}

TEST_F(AnalyticsTest, ClassicScoreValuesInOrder) {
    // The order of the arguments differs from the order in the event. The call passes score 1200,
    // round 7, revives 1 and duration 95, but the event lists the duration before the revives,
    // giving 1200, 7, 95, 1. Swapping the last two would still compile, as both are integers.
    startAnalytics();
    A::LogClassicScore(1200, 7, 1, 95);
    const auto& p = analytics.events.at(0).parameters;
    EXPECT_EQ(std::get<std::int64_t>(p[0].value), 1200);
    EXPECT_EQ(std::get<std::int64_t>(p[1].value), 7);
    EXPECT_EQ(std::get<std::int64_t>(p[2].value), 95);
    EXPECT_EQ(std::get<std::int64_t>(p[3].value), 1);
}

TEST_F(AnalyticsTest, PushTokenAndPayloadsNeverReachTheLog) {
    startAnalytics();
    messaging.sendToken("secret-token-123");
    sdk::PushMessage m;
    m.notification = sdk::PushNotification{"private title", "private body", "chan-9"};
    m.from = "sender-77";
    m.link = "https://example.invalid/x";
    m.data = {{"user", "alice-data"}};
    messaging.sendMessage(m);
    deliver();
    // Proves that the message was handled and logged at all. Otherwise the search below would also
    // pass on an empty log.
    EXPECT_TRUE(logged("push message received"));
    for (const auto& line : logLines)
        for (const char* secret : {"secret-token-123", "private", "chan-9", "sender-77",
                                   "example.invalid", "alice-data"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

// Completion alone counts as success; a cancelled task is as false as a faulted one. For a fault,
// the log line puts the error code before the message.
TEST_F(AnalyticsTest, TaskOutcomes) {
    EXPECT_TRUE(A::CheckTaskOutcome(sdk::TaskOutcome::completed(), "x"));
    EXPECT_FALSE(A::CheckTaskOutcome(sdk::TaskOutcome::cancelled(), "x"));
    EXPECT_FALSE(A::CheckTaskOutcome(sdk::TaskOutcome::faulted("boom", "Unavailable"), "x"));
    EXPECT_TRUE(logged("Unavailable: boom"));
}

// Topic requests go through without InitAnalytics having been called, unlike events, and reach the
// client in call order.
TEST_F(AnalyticsTest, TopicRequestsReachTheClient) {
    A::SubscribeTopic(A::kTestTopic);
    A::UnsubscribeTopic(A::kTestTopic);
    EXPECT_EQ(messaging.calls,
              (std::vector<std::string>{"subscribe:all_users", "unsubscribe:all_users"}));
}

}  // namespace
}  // namespace services::test
