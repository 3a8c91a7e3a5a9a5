#pragma once
// The desktop stand-ins of the analytics, remote-configuration, messaging,
// permission and app-store clients. None touches the network; each answers
// from DesktopSettings and keeps its files in the data directory.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "arch/Signal.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AppStore.h"
#include "sdk/Messaging.h"
#include "sdk/RemoteConfigClient.h"

namespace sdk {

class DesktopSettings;

// Writes each event as one JSON line to `analytics.jsonl` in the data
// directory, and nowhere else. `analytics.available` = false fails the
// dependency check.
class DesktopAnalytics final : public AnalyticsClient {
public:
    DesktopAnalytics(const DesktopSettings& settings, std::filesystem::path file);
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void setSessionTimeout(std::chrono::seconds timeout) override { timeout_ = timeout; }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    static constexpr const char* kFileName = "analytics.jsonl";

private:
    const DesktopSettings& settings_;
    std::filesystem::path file_;
    bool enabled_ = false;
    std::chrono::seconds timeout_{1800};
};

// The "server" is `remote-config-server.json` in the data directory (an object
// of numbers and texts; a missing file is a server with no values).
// `remoteConfig.fetch` = "fail" makes fetches fail. Fetched and active values
// and the last fetch are kept in `remote-config-state.json`, so they outlive
// the run.
class DesktopRemoteConfig final : public RemoteConfigClient {
public:
    DesktopRemoteConfig(const DesktopSettings& settings, std::filesystem::path serverFile,
                        std::filesystem::path stateFile);

    void setDefaults(const std::map<std::string, ConfigValue>& defaults,
                     std::function<void(const TaskOutcome&)> done) override;
    void fetch(std::function<void(const TaskOutcome&)> done) override;
    void activate(std::function<void(bool)> done) override;
    std::optional<ConfigValue> value(const std::string& key) const override;
    FetchInfo info() const override { return info_; }
    [[nodiscard]] arch::Connection addUpdateListener(
        std::function<void(const ConfigUpdate&)> listener) override;

    static constexpr const char* kServerFileName = "remote-config-server.json";
    static constexpr const char* kStateFileName = "remote-config-state.json";

private:
    void loadState();
    void saveState() const;

    const DesktopSettings& settings_;
    std::filesystem::path serverFile_;
    std::filesystem::path stateFile_;
    std::map<std::string, ConfigValue> defaults_;
    std::map<std::string, ConfigValue> fetched_;
    std::map<std::string, ConfigValue> active_;
    bool hasFetched_ = false;  // fetched values wait for activation
    FetchInfo info_;
    arch::Signal<const ConfigUpdate&> updates_;
};

// No push service on the desktop: permission and topic requests answer from
// `messaging.result` ("ok", "fail", "cancel"); no token or message arrives.
class DesktopMessaging final : public Messaging {
public:
    explicit DesktopMessaging(const DesktopSettings& settings) : settings_(settings) {}
    [[nodiscard]] arch::Connection onTokenReceived(
        std::function<void(const std::string&)> handler) override;
    [[nodiscard]] arch::Connection onMessageReceived(
        std::function<void(const PushMessage&)> handler) override;
    void requestPermission(std::function<void(const TaskOutcome&)> done) override;
    void subscribe(const std::string& topic, std::function<void(const TaskOutcome&)> done) override;
    void unsubscribe(const std::string& topic,
                     std::function<void(const TaskOutcome&)> done) override;

private:
    void answer(std::function<void(const TaskOutcome&)> done) const;
    const DesktopSettings& settings_;
    arch::Signal<const std::string&> tokens_;
    arch::Signal<const PushMessage&> messages_;
};

// `notifications.granted` (default false) and `notifications.grantOnRequest`
// (default true).
class DesktopNotificationPermission final : public NotificationPermission {
public:
    explicit DesktopNotificationPermission(const DesktopSettings& settings);
    bool isGranted(const std::string& permission) const override;
    void request(const std::string& permission, std::function<void(bool)> done) override;

private:
    const DesktopSettings& settings_;
    bool granted_ = false;
};

// `update.*` and `review.*` settings: see README.md.
class DesktopAppStore final : public AppUpdateClient, public ReviewClient {
public:
    explicit DesktopAppStore(const DesktopSettings& settings) : settings_(settings) {}
    AsyncOp<UpdateInfo> requestUpdateInfo() override;
    std::shared_ptr<UpdateRequest> startUpdate(const UpdateInfo& info,
                                               const UpdateOptions& options) override;
    AsyncOp<bool> completeUpdate() override;
    AsyncOp<ReviewInfo> requestReviewFlow() override;
    AsyncOp<bool> launchReviewFlow(const ReviewInfo& info) override;

private:
    const DesktopSettings& settings_;
};

}  // namespace sdk
