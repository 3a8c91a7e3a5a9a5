#pragma once
// The platform services of a run: created in the first scene, started in the
// order the start-up screen starts them.
//
// createPlatformServices() adds the three managers (ads start-up, remote
// configuration, update), the six ad controllers and PlatformServices, each
// on its own object that survives scene loads; a later load of the first
// scene makes duplicates that remove themselves. ServiceStartup then runs the
// chain on the first frame: analytics; when it started, remote configuration;
// the ads start-up after consent; the first app-open, interstitial and
// rewarded loads; and, after remote configuration, the update check.

#include <memory>

#include "board/RemoteValues.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "sdk/DesktopAdPresenter.h"
#include "services/CallbackGuard.h"
#include "services/MobileAdsController.h"
#include "services/RemoteValuesBridge.h"

namespace engine {
class App;
}

namespace app {

// What the app itself gives the platform layer for the whole run: the
// command line's service outcomes, the desktop ads' placeholders, the
// analytics sink of the game data, the board's remote values, and focus
// changes.
class PlatformServices final : public engine::SingletonComponent<PlatformServices> {
protected:
    void onCreate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    std::unique_ptr<sdk::DesktopAdPresenter> presenter_;
    services::RemoteValuesBridge bridge_;
    bool installed_ = false;
};

void createPlatformServices(engine::App& app);

// Runs the service start-up chain once, from its first frame. Its callbacks
// and the update check end with it.
class ServiceStartup final : public engine::Component {
protected:
    void onStart() override;

private:
    void onAnalyticsStarted(bool ok);
    void onRemoteConfigReady();
    void startAds();
    void onAdsStarted(services::AdsStartResult result);

    services::CallbackGuard guard_;  // last: its callbacks die first
};

}  // namespace app
