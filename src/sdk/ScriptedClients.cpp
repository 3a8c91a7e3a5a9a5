/*
 * Stands in for the non-ads platform clients by parking each request until the test answers it.
 * The callback-based clients take the oldest parked request, update their own state at once and
 * post the callback to the engine dispatcher, so state can be ahead of what the game has been
 * told. The store works differently: it hands out operation objects and keeps them in vectors for
 * the test to finish.
 */
#include "sdk/ScriptedClients.h"

#include "engine/Dispatcher.h"
#include "engine/Engine.h"

namespace sdk {

namespace {

// Needs a non-empty vector, since front() on an empty one is undefined; each caller returns early
// in that case. The element is moved out before erase destroys its place.
template <typename Fn>
Fn takeOldest(std::vector<Fn>& pending) {
    Fn fn = std::move(pending.front());
    pending.erase(pending.begin());
    return fn;
}

}  // namespace

void ScriptedAnalyticsClient::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    ++checks;
    pendingChecks.push_back(std::move(done));
}

void ScriptedAnalyticsClient::completeCheck(DependencyStatus status) {
    if (pendingChecks.empty())
        return;
    auto done = takeOldest(pendingChecks);
    engine::dispatcher().post([done = std::move(done), status] {
        if (done)
            done(status);
    });
}

void ScriptedRemoteConfigClient::setDefaults(const std::map<std::string, ConfigValue>& values,
                                             std::function<void(const TaskOutcome&)> done) {
    calls.push_back("setDefaults");
    pendingDefaults.emplace_back(values, std::move(done));
}

void ScriptedRemoteConfigClient::fetch(std::function<void(const TaskOutcome&)> done) {
    calls.push_back("fetch");
    pendingFetches.push_back(std::move(done));
}

void ScriptedRemoteConfigClient::activate(std::function<void(bool)> done) {
    calls.push_back("activate");
    pendingActivations.push_back(std::move(done));
}

// Neither server nor fetched is consulted, so a fetch alone changes nothing. With a default of 1
// and a server value of 5, this answers 1 until completeActivate() has run, then 5.
std::optional<ConfigValue> ScriptedRemoteConfigClient::value(const std::string& key) const {
    if (auto it = active.find(key); it != active.end())
        return it->second;
    if (auto it = defaults.find(key); it != defaults.end())
        return it->second;
    return std::nullopt;
}

arch::Connection ScriptedRemoteConfigClient::addUpdateListener(
    std::function<void(const ConfigUpdate&)> listener) {
    calls.push_back("listen");
    return updates_.connect(std::move(listener));
}

void ScriptedRemoteConfigClient::completeSetDefaults(TaskOutcome outcome) {
    if (pendingDefaults.empty())
        return;
    auto [values, done] = takeOldest(pendingDefaults);
    // On success the new map replaces the old defaults as a whole instead of merging with them; on
    // failure the old ones stay. The change is visible before the callback is delivered.
    if (outcome.ok())
        defaults = values;
    engine::dispatcher().post([done = std::move(done), outcome] {
        if (done)
            done(outcome);
    });
}

void ScriptedRemoteConfigClient::completeFetch(TaskOutcome outcome, FetchStatus status) {
    if (pendingFetches.empty())
        return;
    auto done = takeOldest(pendingFetches);
    // Recorded for failed and throttled fetches too, while the values and the time move only on
    // success.
    fetchInfo.lastFetchStatus = status;
    if (outcome.ok() && status == FetchStatus::Success) {
        // Copies server as it is when the fetch is answered, not when it was requested, so a test
        // may edit it in between.
        fetched = server;
        // Serves as a counter, not a clock: each successful fetch adds 1, which makes the time
        // differ from the previous one.
        fetchInfo.fetchTimeMs += 1;
    }
    engine::dispatcher().post([done = std::move(done), outcome] {
        if (done)
            done(outcome);
    });
}

void ScriptedRemoteConfigClient::completeActivate() {
    if (pendingActivations.empty())
        return;
    auto done = takeOldest(pendingActivations);
    // Must be compared before the assignment below, or it would always be false. A second
    // activation without a new fetch therefore reports no change.
    bool changed = active != fetched;
    active = fetched;
    engine::dispatcher().post([done = std::move(done), changed] {
        if (done)
            done(changed);
    });
}

// Only announces keys: server, fetched and active stay as they are, so the test edits server
// itself if a following fetch should bring new values.
void ScriptedRemoteConfigClient::pushUpdate(ConfigUpdate update) {
    engine::dispatcher().post([this, update = std::move(update)] { updates_.emit(update); });
}

arch::Connection ScriptedMessaging::onTokenReceived(std::function<void(const std::string&)> h) {
    calls.push_back("tokenHandler");
    return tokens_.connect(std::move(h));
}

arch::Connection ScriptedMessaging::onMessageReceived(std::function<void(const PushMessage&)> h) {
    calls.push_back("messageHandler");
    return messages_.connect(std::move(h));
}

// Permission, subscribe and unsubscribe share one queue, so completeTask() answers them in call
// order whatever their kind. After requestPermission() and subscribe("news"), the first answer
// goes to the permission request.
void ScriptedMessaging::requestPermission(std::function<void(const TaskOutcome&)> done) {
    calls.push_back("permission");
    pendingTasks.push_back(std::move(done));
}

void ScriptedMessaging::subscribe(const std::string& topic,
                                  std::function<void(const TaskOutcome&)> done) {
    calls.push_back("subscribe:" + topic);
    pendingTasks.push_back(std::move(done));
}

void ScriptedMessaging::unsubscribe(const std::string& topic,
                                    std::function<void(const TaskOutcome&)> done) {
    calls.push_back("unsubscribe:" + topic);
    pendingTasks.push_back(std::move(done));
}

void ScriptedMessaging::completeTask(TaskOutcome outcome) {
    if (pendingTasks.empty())
        return;
    auto done = takeOldest(pendingTasks);
    engine::dispatcher().post([done = std::move(done), outcome] {
        if (done)
            done(outcome);
    });
}

// Captures this, as sendMessage() does, so the object must outlive the delivery.
void ScriptedMessaging::sendToken(std::string token) {
    engine::dispatcher().post([this, token = std::move(token)] { tokens_.emit(token); });
}

void ScriptedMessaging::sendMessage(PushMessage message) {
    engine::dispatcher().post([this, message = std::move(message)] { messages_.emit(message); });
}

void ScriptedNotificationPermission::request(const std::string& permission,
                                             std::function<void(bool)> done) {
    requested.push_back(permission);
    pending.push_back(std::move(done));
}

void ScriptedNotificationPermission::answer(bool grant) {
    if (pending.empty())
        return;
    auto done = takeOldest(pending);
    // Changes right away, before the queued callback tells the game.
    granted = grant;
    engine::dispatcher().post([done = std::move(done), grant] {
        if (done)
            done(grant);
    });
}

// Keeps the operation in infoRequests and returns a copy of it. The store's other operations
// follow the same pattern, so requests are found by call order and repeated calls each get a new
// one.
AsyncOp<UpdateInfo> ScriptedAppStore::requestUpdateInfo() {
    infoRequests.push_back(makeAsyncOp<UpdateInfo>());
    return infoRequests.back();
}

// Options and request are appended together, so the same index in startedUpdates and
// updateRequests belongs to one call. The update info is ignored.
std::shared_ptr<UpdateRequest> ScriptedAppStore::startUpdate(const UpdateInfo&,
                                                             const UpdateOptions& options) {
    startedUpdates.push_back(options);
    updateRequests.push_back(std::make_shared<UpdateRequest>());
    return updateRequests.back();
}

AsyncOp<bool> ScriptedAppStore::completeUpdate() {
    completions.push_back(makeAsyncOp<bool>());
    return completions.back();
}

AsyncOp<ReviewInfo> ScriptedAppStore::requestReviewFlow() {
    reviewRequests.push_back(makeAsyncOp<ReviewInfo>());
    return reviewRequests.back();
}

AsyncOp<bool> ScriptedAppStore::launchReviewFlow(const ReviewInfo&) {
    reviewLaunches.push_back(makeAsyncOp<bool>());
    return reviewLaunches.back();
}

}  // namespace sdk
