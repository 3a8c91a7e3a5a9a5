/*
 * Sends game events to the analytics client and sets up push messaging once that client is usable.
 * InitAnalytics() starts a dependency check, whose callback sets started_ and then calls
 * InitMessaging(). Until then guard() drops events with a warning instead of queueing them. Event
 * methods build a parameter list and hand it to send(). Topic requests and the messaging
 * permission go to the messaging client, and their results end in CheckTaskOutcome().
 */
#include "services/AnalyticsService.h"

#include <chrono>

#include "arch/Connection.h"
#include "data/IAnalyticsSink.h"
#include "engine/Log.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/Messaging.h"
#include "sdk/Platform.h"

namespace services {

namespace {

constexpr const char* kTag = "analytics";
using sdk::Parameter;
namespace std_names = sdk::standard;

// Keeps the two messaging connections beyond the call that makes them. InitMessaging() refills it
// and ResetState() empties it.
arch::Lifetime& messagingHandlers() {
    static arch::Lifetime handlers;
    return handlers;
}

// Does no check of its own, so callers must have passed guard() first.
void send(const std::string& name, const std::vector<Parameter>& params) {
    sdk::analytics().logEvent(name, params);
}

// Lets the data layer report earned currency through its own interface, without depending on this
// service.
class DataSink final : public data::IAnalyticsSink {
public:
    void LogEarnCurrency(std::int64_t amount, const std::string& currency) override {
        AnalyticsService::LogEarnCurrency(amount, currency);
    }
};

}  // namespace

// Round 12 becomes "level_12". Events that carry a level share this form, so changing it splits
// their data from what was sent before.
std::string AnalyticsService::LevelName(std::int64_t roundId) {
    return "level_" + std::to_string(roundId);
}

void AnalyticsService::InstallDataSink() {
    // Static because the data layer receives a bare pointer; a local object would be gone when
    // this returns. Repeated installs pass the same object.
    static DataSink sink;
    data::installAnalyticsSink(&sink);
}

// Both flags must be cleared, since either one makes InitAnalytics() return at once.
void AnalyticsService::ResetState() {
    started_ = false;
    inProgress_ = false;
    messagingHandlers().reset();
}

// Tells the caller whether it may send. The name is used only in the warning about the dropped
// event.
bool AnalyticsService::guard(const char* what) {
    if (started_)
        return true;
    engine::logWarn(kTag, "not started; dropped ", what);
    return false;
}

void AnalyticsService::InitAnalytics(std::function<void(bool)> onDone) {
    // A call made while a check is running, or after a successful start, is ignored and its onDone
    // is not called.
    if (started_ || inProgress_)
        return;
    // Set before the check starts, because the answer may come much later and a second call in
    // between must not start another check.
    inProgress_ = true;
    engine::logInfo(kTag, "checking the analytics client");
    sdk::analytics().checkAndFixDependencies([onDone = std::move(onDone)](sdk::DependencyStatus s) {
        if (s != sdk::DependencyStatus::Available) {
            // Cleared so that a later call can check again; started_ stays false, so events go on
            // being dropped.
            inProgress_ = false;
            engine::logWarn(kTag, "analytics unavailable: ", sdk::dependencyStatusName(s));
            if (onDone)
                onDone(false);
            return;
        }
        // Set before onDone runs, so the callback can already log events.
        started_ = true;
        auto& client = sdk::analytics();
        client.setCollectionEnabled(true);
        // The client counts in seconds, so it receives 1800.
        client.setSessionTimeout(std::chrono::minutes(30));
        engine::logInfo(kTag, "analytics started");
        // Also clears inProgress_, which this branch has not done itself.
        InitMessaging();
        if (onDone)
            onDone(true);
    });
}

// Runs as the last step of a successful check. By now started_ is true, so clearing inProgress_
// does not let InitAnalytics() in again.
void AnalyticsService::InitMessaging() {
    inProgress_ = false;
    auto& messaging = sdk::messaging();
    auto& handlers = messagingHandlers();
    // Drops connections from an earlier start, so that a message or token is not handled twice.
    handlers.reset();
    handlers.add(messaging.onMessageReceived(&AnalyticsService::OnMessageReceived));
    handlers.add(messaging.onTokenReceived(&AnalyticsService::OnTokenReceived));
    engine::logInfo(kTag, "asking for the messaging permission");
    // The outcome is only logged: messaging stays connected even when the permission is refused.
    messaging.requestPermission(
        [](const sdk::TaskOutcome& task) { CheckTaskOutcome(task, "messaging permission"); });
    // This permission is separate from the messaging client's own request above, and is asked for
    // only when not already granted.
    auto& permission = sdk::notificationPermission();
    const std::string name = sdk::NotificationPermission::kPostNotifications;
    if (!permission.isGranted(name)) {
        // The name is captured by value because the answer can arrive after this function has
        // returned.
        permission.request(name, [name](bool granted) {
            engine::logInfo(kTag, name, granted ? " granted" : " denied");
        });
    }
}

void AnalyticsService::OnTokenReceived(const std::string&) {
    // The token identifies the device: only its arrival is noted.
    engine::logInfo(kTag, "messaging token received");
}

void AnalyticsService::OnMessageReceived(const sdk::PushMessage& message) {
    // Titles, bodies, senders, links and data may carry personal content:
    // only the shape of the message is noted.
    engine::logInfo(kTag,
                    "push message received (notification: ", message.notification ? "yes" : "no",
                    ", ", message.data.size(), " data entries)");
}

void AnalyticsService::SubscribeTopic(const std::string& topic) {
    // There is no guard() here, so topics do not wait for analytics to start. The topic is copied
    // into the callback for the label in the log.
    sdk::messaging().subscribe(topic, [topic](const sdk::TaskOutcome& task) {
        CheckTaskOutcome(task, "subscribe " + topic);
    });
}

void AnalyticsService::UnsubscribeTopic(const std::string& topic) {
    sdk::messaging().unsubscribe(topic, [topic](const sdk::TaskOutcome& task) {
        CheckTaskOutcome(task, "unsubscribe " + topic);
    });
}

// Returns true for a completed task only; cancellation is logged as information and a fault as a
// warning, followed by its individual errors.
bool AnalyticsService::CheckTaskOutcome(const sdk::TaskOutcome& task, const std::string& label) {
    switch (task.status) {
        case sdk::TaskStatus::Cancelled:
            engine::logInfo(kTag, label, " was cancelled");
            return false;
        case sdk::TaskStatus::Faulted:
            engine::logWarn(kTag, label, " failed");
            for (const auto& e : task.errors) {
                // An error with a client code is logged as "code: message", one without as the
                // message alone.
                if (e.clientCode.empty())
                    engine::logWarn(kTag, "  ", e.message);
                else
                    engine::logWarn(kTag, "  ", e.clientCode, ": ", e.message);
            }
            return false;
        case sdk::TaskStatus::Completed:
            engine::logInfo(kTag, label, " completed");
            return true;
    }
    // Reached only if the status holds a value outside the three cases.
    return false;
}

void AnalyticsService::LogEventWithLongs(const std::string& eventName, const LongParams& params) {
    // Logged before the guard, so the event name shows in the debug log even when the event is
    // dropped.
    engine::logDebug(kTag, "event ", eventName);
    if (!guard(eventName.c_str()))
        return;
    std::vector<Parameter> list;
    for (const auto& [k, v] : params)
        list.push_back({k, v});
    send(eventName, list);
}

void AnalyticsService::LogEventWithStrings(const std::string& eventName,
                                           const StringParams& params) {
    engine::logDebug(kTag, "event ", eventName);
    if (!guard(eventName.c_str()))
        return;
    std::vector<Parameter> list;
    for (const auto& [k, v] : params)
        list.push_back({k, v});
    send(eventName, list);
}

// Like most methods below, it writes its debug line after sending, so that line means the event
// was handed to the client.
void AnalyticsService::LogScreenView(const std::string& screenName,
                                     const std::string& screenClass) {
    if (!guard("screen view"))
        return;
    send(std_names::kEventScreenView,
         {{std_names::kParamScreenName, screenName}, {std_names::kParamScreenClass, screenClass}});
    engine::logDebug(kTag, "screen view ", screenName, " ", screenClass);
}

void AnalyticsService::LogPlayStart(std::int64_t games, std::int64_t round) {
    if (!guard(kEventPlayStart))
        return;
    send(kEventPlayStart, {{kParamGames, games}, {kParamRound, round}});
    engine::logDebug(kTag, "play start games=", games, " round=", round);
}

void AnalyticsService::LogChallengeOpened(std::int64_t round) {
    if (!guard(kEventChallengeOpened))
        return;
    send(kEventChallengeOpened, {{kParamRound, round}});
    engine::logDebug(kTag, "challenge opened round=", round);
}

void AnalyticsService::LogLevelStart(std::int64_t roundId) {
    // The guard and the debug line come from LogEventWithStrings(), so neither is repeated here.
    LogEventWithStrings(std_names::kEventLevelStart, {{kParamLevel, LevelName(roundId)}});
}

void AnalyticsService::LogLevelEnd(std::int64_t roundId, std::int64_t duration,
                                   std::int64_t revives, bool success) {
    if (!guard(std_names::kEventLevelEnd))
        return;
    // Success travels as the text "True" or "False", not as a number or a boolean. Reports that
    // filter on it depend on this exact spelling.
    send(std_names::kEventLevelEnd, {{kParamLevel, LevelName(roundId)},
                                     {kParamSuccess, std::string(success ? "True" : "False")},
                                     {kParamDuration, duration},
                                     {kParamRevives, revives}});
    engine::logDebug(kTag, "level end ", roundId, " success=", success, " duration=", duration,
                     " revives=", revives);
}

void AnalyticsService::LogClassicScore(std::int64_t score, std::int64_t round, std::int64_t revives,
                                       std::int64_t duration) {
    // All four values are integers, so the generic long-valued path can carry them, including its
    // guard.
    LogEventWithLongs(std_names::kEventPostScore, {{kParamScore, score},
                                                   {kParamRound, round},
                                                   {kParamDuration, duration},
                                                   {kParamRevives, revives}});
}

// Nothing here checks that this is the first game; the caller must make sure it is called once.
void AnalyticsService::LogFirstClassicGameEnd(std::int64_t score, std::int64_t revives,
                                              std::int64_t duration) {
    if (!guard(kEventFirstClassicGameEnd))
        return;
    send(kEventFirstClassicGameEnd,
         {{kParamScore, score}, {kParamRevives, revives}, {kParamDuration, duration}});
    engine::logDebug(kTag, "first classic game end score=", score);
}

void AnalyticsService::LogItemUsed(int item, std::int64_t roundId, std::int64_t points) {
    // Only items 0 to 3 have events. Others are ignored before the guard, so they leave no warning
    // either.
    if (item < 0 || item > 3)
        return;
    // The item number becomes part of the event name: item 2 gives the prefix followed by "2". It
    // is also sent as a parameter.
    std::string name = kEventItemUsedPrefix + std::to_string(item);
    if (!guard(name.c_str()))
        return;
    send(name, {{kParamLevel, LevelName(roundId)},
                {kParamItem, std::int64_t(item)},
                {kParamPoints, points}});
    engine::logDebug(kTag, name, " round=", roundId, " points=", points);
}

void AnalyticsService::LogRevive(data::PlayMode mode, std::int64_t roundId, std::int64_t points) {
    // Adventure has its own event name and any other mode shares the second one; the parameters
    // are the same for both.
    const char* name = mode == data::PlayMode::Adventure ? kEventAdventureRevive : kEventRevive;
    if (!guard(name))
        return;
    send(name, {{kParamLevel, LevelName(roundId)}, {kParamPoints, points}});
    engine::logDebug(kTag, name, " round=", roundId, " points=", points);
}

void AnalyticsService::LogRewardedRequested() {
    if (!guard(kEventRewardedRequested))
        return;
    // The empty list is deliberate in effect: the event carries no parameters and only its count
    // matters.
    send(kEventRewardedRequested, {});
    engine::logDebug(kTag, kEventRewardedRequested);
}

void AnalyticsService::LogRewardedNotReady() {
    if (!guard(kEventRewardedNotReady))
        return;
    send(kEventRewardedNotReady, {});
    engine::logDebug(kTag, kEventRewardedNotReady);
}

// As with the first classic game, being first is the caller's responsibility; no state is kept
// here.
void AnalyticsService::LogFirstAdShown(std::int64_t games, std::int64_t round,
                                       std::int64_t playtime) {
    if (!guard(kEventFirstAdShown))
        return;
    send(kEventFirstAdShown,
         {{kParamGames, games}, {kParamRound, round}, {kParamPlaytime, playtime}});
    engine::logDebug(kTag, "first ad shown games=", games, " round=", round);
}

void AnalyticsService::LogTutorialBegin() {
    if (!guard(std_names::kEventTutorialBegin))
        return;
    send(std_names::kEventTutorialBegin, {});
    engine::logDebug(kTag, "tutorial begin");
}

void AnalyticsService::LogTutorialComplete() {
    if (!guard(std_names::kEventTutorialComplete))
        return;
    send(std_names::kEventTutorialComplete, {});
    engine::logDebug(kTag, "tutorial complete");
}

void AnalyticsService::LogLanguage(const std::string& languageCode,
                                   const std::string& systemLanguage) {
    if (!guard(kEventLanguage))
        return;
    // kEventLanguage serves twice, as the event name and as the key of the chosen language, so
    // renaming it changes both.
    send(kEventLanguage, {{kEventLanguage, languageCode}, {kParamSystemLanguage, systemLanguage}});
    engine::logDebug(kTag, "language ", languageCode, " system ", systemLanguage);
}

void AnalyticsService::LogEarnCurrency(std::int64_t amount, const std::string& currencyName) {
    // Comes before the guard, so earned currency appears in the log even if the event is dropped.
    // DataSink reports arrive here too.
    engine::logInfo(kTag, "earned ", amount, " ", currencyName);
    if (!guard(std_names::kEventEarnVirtualCurrency))
        return;
    send(std_names::kEventEarnVirtualCurrency,
         {{std_names::kParamVirtualCurrencyName, currencyName}, {std_names::kParamValue, amount}});
}

void AnalyticsService::LogSpendCurrency(std::int64_t amount, const std::string& currencyName) {
    // Logged ahead of the guard, as for earned currency. The amount is passed on with the sign the
    // caller gave it.
    engine::logInfo(kTag, "spent ", amount, " ", currencyName);
    if (!guard(std_names::kEventSpendVirtualCurrency))
        return;
    send(std_names::kEventSpendVirtualCurrency,
         {{std_names::kParamVirtualCurrencyName, currencyName}, {std_names::kParamValue, amount}});
}

// Expects whole currency units, not micros: ReportAdRevenue() has already divided, so 2500 micros
// arrives as 0.0025.
void AnalyticsService::LogAdRevenue(double value, const std::string& currencyCode,
                                    const std::string& precisionName) {
    if (!guard(kEventAdRevenue))
        return;
    send(kEventAdRevenue, {{std_names::kParamValue, value},
                           {std_names::kParamCurrency, currencyCode},
                           {kParamPrecision, precisionName}});
    engine::logDebug(kTag, "ad revenue ", value, " ", currencyCode, " ", precisionName);
}

// Receives an accumulated sum whose parts were already sent through LogAdRevenue(). Adding the two
// events together would count the same revenue twice.
void AnalyticsService::LogAdRevenueTotal(double value, const std::string& currencyCode) {
    if (!guard(kEventAdRevenueTotal))
        return;
    send(kEventAdRevenueTotal,
         {{std_names::kParamValue, value}, {std_names::kParamCurrency, currencyCode}});
    engine::logDebug(kTag, "ad revenue total ", value, " ", currencyCode);
}

}  // namespace services
