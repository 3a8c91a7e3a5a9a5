#pragma once
// Messaging: the push-messaging client and the notification permission.
//
// The registration token and message payloads are the player's private data:
// nothing in the game logs, shows or stores them.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "arch/Connection.h"
#include "sdk/Task.h"

namespace sdk {

struct PushNotification {
    std::string title;
    std::string body;
    std::string androidChannelId;
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

// Callbacks run on the main thread, through engine::dispatcher().
class Messaging {
public:
    virtual ~Messaging() = default;
    [[nodiscard]] virtual arch::Connection onTokenReceived(
        std::function<void(const std::string&)> handler) = 0;
    [[nodiscard]] virtual arch::Connection onMessageReceived(
        std::function<void(const PushMessage&)> handler) = 0;
    virtual void requestPermission(std::function<void(const TaskOutcome&)> done) = 0;
    virtual void subscribe(const std::string& topic,
                           std::function<void(const TaskOutcome&)> done) = 0;
    virtual void unsubscribe(const std::string& topic,
                             std::function<void(const TaskOutcome&)> done) = 0;
};

// The system's runtime permission to post notifications.
class NotificationPermission {
public:
    virtual ~NotificationPermission() = default;
    static constexpr const char* kPostNotifications = "POST_NOTIFICATIONS";
    virtual bool isGranted(const std::string& permission) const = 0;
    // Asks the player; `done(true)` when granted.
    virtual void request(const std::string& permission, std::function<void(bool)> done) = 0;
};

}  // namespace sdk
