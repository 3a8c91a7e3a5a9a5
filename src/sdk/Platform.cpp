/*
 * Keeps one pointer slot per client interface and resolves each accessor through it: an installed
 * client wins, otherwise a function-local static desktop client is built on first need and kept
 * until the program ends. Installing only swaps the pointer, so a desktop client that already
 * exists keeps its state while another one stands in front of it. The slots are independent of
 * each other, even where two interfaces share one desktop object.
 */
#include "sdk/Platform.h"

#include <memory>

#include "engine/Files.h"
#include "engine/Prefs.h"
#include "sdk/DesktopAds.h"
#include "sdk/DesktopClients.h"
#include "sdk/DesktopConsent.h"
#include "sdk/DesktopSettings.h"

namespace sdk {

namespace {

constexpr const char* kDefaultPrefsFile = "platform-prefs.json";

template <typename T>
struct Slot {
    T* installed = nullptr;
};

// Each T gets its own static, so the interface type alone selects the slot.
template <typename T>
Slot<T>& slot() {
    static Slot<T> s;
    return s;
}

// T is deduced from the argument's static type. The typed install functions below pin it to the
// interface; calling this with a pointer to a derived class would fill a slot that no accessor
// reads.
template <typename T>
T* install(T* client) {
    T* previous = slot<T>().installed;
    slot<T>().installed = client;
    return previous;
}

// One store object serves both appUpdate() and review(), though each has a slot of its own:
// installing an update client leaves review() on this store.
DesktopAppStore& desktopStore() {
    static DesktopAppStore store(DesktopSettings::current());
    return store;
}

}  // namespace

// Ignores the slot, so it reaches the desktop client even while another ads client is installed.
DesktopAds& desktopAds() {
    static DesktopAds client(DesktopSettings::current());
    return client;
}

engine::Prefs& defaultPrefs() {
    if (auto* p = slot<engine::Prefs>().installed)
        return *p;
    static engine::Prefs desktop(engine::dataDir() / kDefaultPrefsFile);
    return desktop;
}

AdsSdk& ads() {
    if (auto* c = slot<AdsSdk>().installed)
        return *c;
    return desktopAds();
}

ConsentSdk& consent() {
    if (auto* c = slot<ConsentSdk>().installed)
        return *c;
    // The arguments are evaluated once, on the first call that gets here, so preferences installed
    // later are not passed to this client. The desktop preferences, if used, are complete before
    // it and therefore destroyed after it.
    static DesktopConsent desktop(DesktopSettings::current(), defaultPrefs());
    return desktop;
}

AnalyticsClient& analytics() {
    if (auto* c = slot<AnalyticsClient>().installed)
        return *c;
    static DesktopAnalytics desktop(DesktopSettings::current(),
                                    engine::dataDir() / DesktopAnalytics::kFileName);
    return desktop;
}

RemoteConfigClient& remoteConfig() {
    if (auto* c = slot<RemoteConfigClient>().installed)
        return *c;
    static DesktopRemoteConfig desktop(DesktopSettings::current(),
                                       engine::dataDir() / DesktopRemoteConfig::kServerFileName,
                                       engine::dataDir() / DesktopRemoteConfig::kStateFileName);
    return desktop;
}

Messaging& messaging() {
    if (auto* c = slot<Messaging>().installed)
        return *c;
    static DesktopMessaging desktop(DesktopSettings::current());
    return desktop;
}

NotificationPermission& notificationPermission() {
    if (auto* c = slot<NotificationPermission>().installed)
        return *c;
    static DesktopNotificationPermission desktop(DesktopSettings::current());
    return desktop;
}

AppUpdateClient& appUpdate() {
    if (auto* c = slot<AppUpdateClient>().installed)
        return *c;
    return desktopStore();
}

ReviewClient& review() {
    if (auto* c = slot<ReviewClient>().installed)
        return *c;
    return desktopStore();
}

AdsSdk* installAds(AdsSdk* c) {
    return install(c);
}
ConsentSdk* installConsent(ConsentSdk* c) {
    return install(c);
}
AnalyticsClient* installAnalytics(AnalyticsClient* c) {
    return install(c);
}
RemoteConfigClient* installRemoteConfig(RemoteConfigClient* c) {
    return install(c);
}
Messaging* installMessaging(Messaging* c) {
    return install(c);
}
NotificationPermission* installNotificationPermission(NotificationPermission* c) {
    return install(c);
}
AppUpdateClient* installAppUpdate(AppUpdateClient* c) {
    return install(c);
}
ReviewClient* installReview(ReviewClient* c) {
    return install(c);
}
engine::Prefs* installDefaultPrefs(engine::Prefs* p) {
    return install(p);
}

}  // namespace sdk
