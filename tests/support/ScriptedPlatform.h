#pragma once
// ScriptedPlatform: every platform client as its scripted twin (sdk/Scripted*.h),
// installed for as long as this object lives, the desktop stand-ins back
// afterwards. Header-only: the tests that use it link the sdk layer.
//
// A fixture derives from it (after ::testing::Test), so its tests reach the
// clients by name: ads.completeInit(), analytics.completeCheck(), ...

#include "engine/Prefs.h"
#include "sdk/Platform.h"
#include "sdk/ScriptedAds.h"
#include "sdk/ScriptedClients.h"
#include "sdk/ScriptedConsent.h"

namespace support {

struct ScriptedPlatform {
    ScriptedPlatform() {
        sdk::installAds(&ads);
        sdk::installConsent(&consent);
        sdk::installAnalytics(&analytics);
        sdk::installRemoteConfig(&remote);
        sdk::installMessaging(&messaging);
        sdk::installNotificationPermission(&permission);
        sdk::installAppUpdate(&store);
        sdk::installReview(&store);
        sdk::installDefaultPrefs(&platformPrefs);
    }
    ~ScriptedPlatform() {
        sdk::installAds(nullptr);
        sdk::installConsent(nullptr);
        sdk::installAnalytics(nullptr);
        sdk::installRemoteConfig(nullptr);
        sdk::installMessaging(nullptr);
        sdk::installNotificationPermission(nullptr);
        sdk::installAppUpdate(nullptr);
        sdk::installReview(nullptr);
        sdk::installDefaultPrefs(nullptr);
    }
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    engine::Prefs platformPrefs;  // the platform's own preferences (consent)
    sdk::ScriptedAdsSdk ads;
    sdk::ScriptedConsentSdk consent{platformPrefs};
    sdk::ScriptedAnalyticsClient analytics;
    sdk::ScriptedRemoteConfigClient remote;
    sdk::ScriptedMessaging messaging;
    sdk::ScriptedNotificationPermission permission;
    sdk::ScriptedAppStore store;
};

}  // namespace support
