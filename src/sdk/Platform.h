#pragma once
// The platform clients the game talks to, reached through installed services.
//
// Each accessor returns the installed client, or a desktop stand-in created on
// first use. Tests install scripted clients (sdk/Scripted*.h) and restore the
// previous ones afterwards; the caller owns what it installs and keeps it
// alive while installed. Installing nullptr restores the desktop stand-in.

namespace engine {
class Prefs;
}

namespace sdk {

class AdsSdk;
class ConsentSdk;
class AnalyticsClient;
class RemoteConfigClient;
class Messaging;
class NotificationPermission;
class AppUpdateClient;
class ReviewClient;

AdsSdk& ads();
ConsentSdk& consent();
AnalyticsClient& analytics();
RemoteConfigClient& remoteConfig();
Messaging& messaging();
NotificationPermission& notificationPermission();
AppUpdateClient& appUpdate();
ReviewClient& review();
// The platform's default preference store, apart from the game's own prefs.
// The consent client writes the player's choice there. Desktop: a second
// preference file in the data directory.
engine::Prefs& defaultPrefs();

AdsSdk* installAds(AdsSdk* client);
ConsentSdk* installConsent(ConsentSdk* client);
AnalyticsClient* installAnalytics(AnalyticsClient* client);
RemoteConfigClient* installRemoteConfig(RemoteConfigClient* client);
Messaging* installMessaging(Messaging* client);
NotificationPermission* installNotificationPermission(NotificationPermission* client);
AppUpdateClient* installAppUpdate(AppUpdateClient* client);
ReviewClient* installReview(ReviewClient* client);
engine::Prefs* installDefaultPrefs(engine::Prefs* prefs);

}  // namespace sdk
