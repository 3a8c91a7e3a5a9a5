#pragma once
// Scripted analytics, remote-configuration, messaging, permission and app-store
// clients for tests. Every call is recorded; the test answers each request at
// once or later, in any order. Callback answers reach the game through
// engine::dispatcher() (see scripted::deliver()); polled operations are
// completed by the test directly.

#include <map>
#include <string>
#include <vector>

#include "arch/Signal.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AppStore.h"
#include "sdk/Messaging.h"
#include "sdk/RemoteConfigClient.h"

namespace sdk {

class ScriptedAnalyticsClient final : public AnalyticsClient {
public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void setSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.push_back({name, parameters});
    }

    void completeCheck(DependencyStatus status = DependencyStatus::Available);

    std::vector<std::function<void(DependencyStatus)>> pendingChecks;
    int checks = 0;
    bool collectionEnabled = false;
    std::chrono::seconds sessionTimeout{0};
    std::vector<Event> events;
};

class ScriptedRemoteConfigClient final : public RemoteConfigClient {
public:
    void setDefaults(const std::map<std::string, ConfigValue>& defaults,
                     std::function<void(const TaskOutcome&)> done) override;
    void fetch(std::function<void(const TaskOutcome&)> done) override;
    void activate(std::function<void(bool)> done) override;
    std::optional<ConfigValue> value(const std::string& key) const override;
    FetchInfo info() const override { return fetchInfo; }
    [[nodiscard]] arch::Connection addUpdateListener(
        std::function<void(const ConfigUpdate&)> listener) override;

    // Faulted defaults are not kept (the client then has none).
    void completeSetDefaults(TaskOutcome outcome = TaskOutcome::completed());
    // A completed fetch takes `server` as the fetched values and records
    // `status` as the last fetch's status.
    void completeFetch(TaskOutcome outcome = TaskOutcome::completed(),
                       FetchStatus status = FetchStatus::Success);
    // Makes the fetched values active.
    void completeActivate();
    // Queues a real-time update for the next delivery.
    void pushUpdate(ConfigUpdate update);
    std::size_t listenerCount() const { return updates_.size(); }

    std::map<std::string, ConfigValue> server;
    std::map<std::string, ConfigValue> defaults;
    std::map<std::string, ConfigValue> fetched;
    std::map<std::string, ConfigValue> active;
    FetchInfo fetchInfo;
    std::vector<std::string> calls;
    std::vector<
        std::pair<std::map<std::string, ConfigValue>, std::function<void(const TaskOutcome&)>>>
        pendingDefaults;
    std::vector<std::function<void(const TaskOutcome&)>> pendingFetches;
    std::vector<std::function<void(bool)>> pendingActivations;

private:
    arch::Signal<const ConfigUpdate&> updates_;
};

class ScriptedMessaging final : public Messaging {
public:
    [[nodiscard]] arch::Connection onTokenReceived(
        std::function<void(const std::string&)> handler) override;
    [[nodiscard]] arch::Connection onMessageReceived(
        std::function<void(const PushMessage&)> handler) override;
    void requestPermission(std::function<void(const TaskOutcome&)> done) override;
    void subscribe(const std::string& topic, std::function<void(const TaskOutcome&)> done) override;
    void unsubscribe(const std::string& topic,
                     std::function<void(const TaskOutcome&)> done) override;

    // Answers the oldest outstanding request (permission or topic).
    void completeTask(TaskOutcome outcome = TaskOutcome::completed());
    // Queue a token or a message for the next delivery.
    void sendToken(std::string token);
    void sendMessage(PushMessage message);
    std::size_t handlerCount() const { return tokens_.size() + messages_.size(); }

    std::vector<std::string> calls;  // "permission", "subscribe:<topic>", ...
    std::vector<std::function<void(const TaskOutcome&)>> pendingTasks;

private:
    arch::Signal<const std::string&> tokens_;
    arch::Signal<const PushMessage&> messages_;
};

class ScriptedNotificationPermission final : public NotificationPermission {
public:
    bool isGranted(const std::string&) const override { return granted; }
    void request(const std::string& permission, std::function<void(bool)> done) override;
    void answer(bool grant);

    bool granted = false;
    std::vector<std::string> requested;
    std::vector<std::function<void(bool)>> pending;
};

class ScriptedAppStore final : public AppUpdateClient, public ReviewClient {
public:
    AsyncOp<UpdateInfo> requestUpdateInfo() override;
    std::shared_ptr<UpdateRequest> startUpdate(const UpdateInfo& info,
                                               const UpdateOptions& options) override;
    AsyncOp<bool> completeUpdate() override;
    AsyncOp<ReviewInfo> requestReviewFlow() override;
    AsyncOp<bool> launchReviewFlow(const ReviewInfo& info) override;

    std::vector<AsyncOp<UpdateInfo>> infoRequests;
    std::vector<UpdateOptions> startedUpdates;
    std::vector<std::shared_ptr<UpdateRequest>> updateRequests;
    std::vector<AsyncOp<bool>> completions;
    std::vector<AsyncOp<ReviewInfo>> reviewRequests;
    std::vector<AsyncOp<bool>> reviewLaunches;
};

}  // namespace sdk
