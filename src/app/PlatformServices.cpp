/*
 * Creates the platform-service objects for the first scene and, through PlatformServices, connects
 * the app's own pieces to the desktop ads, the analytics and the board. createPlatformServices()
 * puts each component on an object of its own. PlatformServices::onCreate() applies the command
 * line's settings and hands out pointers to its presenter and bridge; onDestroy() withdraws both
 * before they are freed.
 */
#include "app/PlatformServices.h"

#include <string>

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "sdk/DesktopAds.h"
#include "sdk/DesktopSettings.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdController.h"
#include "services/BannerViewController.h"
#include "services/GameUpdateManager.h"
#include "services/InterstitialAdController.h"
#include "services/MobileAdsController.h"
#include "services/NativeOverlayController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"
#include "services/RewardedInterstitialAdController.h"

namespace app {

namespace {

constexpr const char* kTag = "startup";

template <typename T>
void addService(engine::App& app, const char* name) {
    app.createObject(name).addComponent<T>();
}

}  // namespace

void createPlatformServices(engine::App& app) {
    addService<PlatformServices>(app, "PlatformServices");
    addService<services::MobileAdsController>(app, "MobileAdsController");
    addService<services::RemoteConfigManager>(app, "RemoteConfigManager");
    addService<services::GameUpdateManager>(app, "GameUpdateManager");
    addService<services::BannerViewController>(app, "BannerViewController");
    addService<services::InterstitialAdController>(app, "InterstitialAdController");
    addService<services::RewardedAdController>(app, "RewardedAdController");
    addService<services::RewardedInterstitialAdController>(app, "RewardedInterstitialAdController");
    addService<services::NativeOverlayController>(app, "NativeOverlayController");
    addService<services::AppOpenAdController>(app, "AppOpenAdController");
}

void PlatformServices::onCreate() {
    if (!claimSingleton())
        return;
    // Set only by the instance that won the claim. A duplicate returns above with the flag still
    // false, so its onDestroy() leaves the first instance's presenter and bridge installed.
    installed_ = true;
    // The command line's outcomes win over the settings file's.
    for (const auto& assignment : app().config().serviceSettings) {
        // main() has already stopped the run on a setting that fails checkAssignment(), so a
        // refusal here is just logged and the loop goes on.
        if (!sdk::DesktopSettings::current().applyOverride(assignment))
            engine::logWarn(kTag, "ignoring service setting '", assignment, "'");
    }
    // The lambda looks the game model up on each call, so a text is fetched when the presenter
    // asks for it, not when the presenter is made.
    presenter_ = std::make_unique<sdk::DesktopAdPresenter>([](const std::string& id) {
        return data::TileDropGame::Instance().gameModel().GetMessage(id);
    });
    sdk::desktopAds().setPresenter(presenter_.get());
    services::AnalyticsService::InstallDataSink();
    board::installRemoteValues(&bridge_);
}

// installRemoteValues() hands back the pointer it replaces, so one call both removes the bridge
// and tells whether it was still the installed one.
void PlatformServices::onDestroy() {
    if (!installed_)
        return;
    // Uninstalled before they go, so nothing reaches them afterwards.
    if (board::installRemoteValues(nullptr) != &bridge_)
        engine::logWarn(kTag, "the board's remote values were replaced meanwhile");
    sdk::desktopAds().setPresenter(nullptr);
    presenter_.reset();
}

void PlatformServices::onApplicationPause(bool paused) {
    sdk::desktopAds().notifyAppState(paused ? sdk::AppState::Background
                                            : sdk::AppState::Foreground);
}

}  // namespace app
