/*
 * Creates the platform-service objects and runs their start-up as a chain of callbacks. onStart()
 * asks for analytics; onAnalyticsStarted() goes on to remote configuration, or straight to the
 * ads; onRemoteConfigReady() starts the ads and then the update check; onAdsStarted() ends the
 * chain with the first ad loads. The callbacks capture this and are wrapped by guard_, so they end
 * with the ServiceStartup that made them. PlatformServices owns the presenter and the bridge that
 * the ads and the board point at between its onCreate() and onDestroy().
 */
#include "app/ServiceStartup.h"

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
#include "services/NativeOverlayController.h"
#include "services/RemoteConfigManager.h"
#include "services/RewardedAdController.h"
#include "services/RewardedInterstitialAdController.h"

namespace app {

namespace {

constexpr const char* kTag = "startup";
// The first scene stands in for the start-up screen in the screen views.
constexpr const char* kScreenName = "Boot";
constexpr const char* kScreenClass = "ServiceStartup";

template <typename T>
void addService(engine::App& app, const char* name) {
    app.createObject(name).addComponent<T>();
}

// The switch has no default, so a compiler that checks enum switches can point out a result added
// later; the last return covers a value outside the three cases.
const char* resultName(services::AdsStartResult result) {
    switch (result) {
        case services::AdsStartResult::Success:
            return "started";
        case services::AdsStartResult::Failed:
            return "failed";
        case services::AdsStartResult::Refuse:
            return "refused by consent";
    }
    return "?";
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
    // From here on onDestroy() has something to undo; an instance that lost the claim never gets
    // this far.
    installed_ = true;
    // The command line's outcomes win over the settings file's.
    for (const auto& assignment : app().config().serviceSettings) {
        if (!sdk::DesktopSettings::current().applyOverride(assignment))
            engine::logWarn(kTag, "ignoring service setting '", assignment, "'");
    }
    presenter_ = std::make_unique<sdk::DesktopAdPresenter>([](const std::string& id) {
        return data::TileDropGame::Instance().gameModel().GetMessage(id);
    });
    // A raw pointer is passed and presenter_ keeps the ownership, so onDestroy() must clear it
    // before the reset.
    sdk::desktopAds().setPresenter(presenter_.get());
    services::AnalyticsService::InstallDataSink();
    board::installRemoteValues(&bridge_);
}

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

void ServiceStartup::onStart() {
    services::AnalyticsService::InitAnalytics(
        guard_.wrap([this](bool ok) { onAnalyticsStarted(ok); }));
}

void ServiceStartup::onAnalyticsStarted(bool ok) {
    engine::logInfo(kTag, ok ? "analytics started" : "analytics did not start");
    auto* remote = services::RemoteConfigManager::Instance();
    // Without analytics the run goes straight to the ads: no remote values
    // and no update check until the next start.
    if (!ok || !remote) {
        startAds();
        return;
    }
    remote->InitRemoteConfig(guard_.wrap([this] { onRemoteConfigReady(); }));
    // Reached only when analytics started and the remote manager exists, so the short path logs no
    // screen view. It is called right after the request, not from the configuration's callback.
    services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
}

void ServiceStartup::onRemoteConfigReady() {
    engine::logInfo(kTag, "remote configuration ready");
    startAds();
    // The ads are asked for first and do not wait for this check, which runs as a routine of this
    // component.
    if (auto* update = services::GameUpdateManager::Instance())
        startRoutine(update->CheckForUpdate());
}

// Called from onAnalyticsStarted() on the short path, otherwise from onRemoteConfigReady().
// Without a MobileAdsController the chain stops here and onAdsStarted() is not reached.
void ServiceStartup::startAds() {
    if (auto* ads = services::MobileAdsController::Instance())
        ads->StartAds(guard_.wrap([this](services::AdsStartResult r) { onAdsStarted(r); }));
}

// The result only picks the log text; the first loads are requested whatever it is.
void ServiceStartup::onAdsStarted(services::AdsStartResult result) {
    engine::logInfo(kTag, "ads start-up ", resultName(result));
    services::MobileAdsController::LoadStartupAds();
}

}  // namespace app
