/*
 * Prepares the game's global settings, then walks through the start-up services by callbacks, each
 * answer starting the next step. Three paths can set readyToLeave: the ads' answer, the closing of
 * an app-open ad and the timeout tick. They all end in Leave, which acts once; the first and the
 * last pass the connection gate before it, and a failing gate shows a dialog whose hiding tests
 * the gate again. The progress bar follows the steps reached, not measured work.
 */
#include "shell/PreloadViewController.h"

#include <algorithm>
#include <string_view>

#include "arch/EventBus.h"
#include "board/ShapeCatalog.h"
#include "board/Tile.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/Language.h"
#include "data/TileDropGame.h"
#include "data/TimeUtil.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SoundClips.h"
#include "services/AnalyticsService.h"
#include "services/AppOpenAdController.h"
#include "services/GameUpdateManager.h"
#include "services/MobileAdsController.h"
#include "services/RemoteConfigManager.h"
#include "shell/ClassRegistry.h"
#include "shell/ConnectionRequiredDialog.h"
#include "shell/SceneNames.h"
#include "shell/UIHelper.h"
#include "ui/Factory.h"
#include "ui/FullScreen.h"
#include "ui/ProgressBar.h"
#include "ui/Settings.h"
#include "ui/Strings.h"
#include "ui/TextField.h"
#include "ui/TimerService.h"

namespace shell {

namespace {

constexpr const char* kTag = "startup";
constexpr float kProgressSec = 5.0f;

// Wording for the log only; a value outside the three cases gives "?".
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

data::GameModel& model() {
    return data::TileDropGame::Instance().gameModel();
}

// Asked afresh at every step, as the answer may change while start-up runs. Without a controller
// no ad is due.
bool appOpenAdDue() {
    auto* appOpen = services::AppOpenAdController::Instance();
    return appOpen && appOpen->IsAppOpenAdAllowed();
}

}  // namespace

// Codes are compared exactly; any other code, an empty one included, gets DejaVuSans.
std::string PreloadViewController::DefaultFontFor(const std::string& language) {
    if (language == "Thai" || language == "Vietnamese")
        return "NotoSansThai";
    if (language == "Arabic")
        return "NotoSansArabic";
    if (language == "Korean")
        return "NanumGothic";
    return "DejaVuSans";
}

void PreloadViewController::onCreate() {
    if (engine::hasDevice())
        engine::device().setTargetFrameRate(kFrameRate);
    // The first use of the game model builds the container and loads every model.
    const std::string language = model().GetLanguage();
    engine::logInfo(kTag, "language ", language);

    ui::Settings& settings = ui::settings();
    settings.rightToLeft = language == "Arabic";
    installStrings(language);
    ClassRegistry::Instance().registerAll();
    settings.defaultFont = DefaultFontFor(language);
    settings.modalLayerColor = {0, 0, 0, 179};
    // Set before the audio manager's first frame, which holds it aside when sound is off.
    settings.buttonClickSound = engine::clips::kClick;
    settings.scrollStep = 25;
    settings.scrollDecelerationRate = 0.967f;

    // Both sources read the model each time they are called, so a later change of skin or drag
    // mode is seen without installing them again.
    board::setSkinSource([] { return model().skinId.get(); });
    board::PieceView::setDragModeSource([] { return model().dragMode.get(); });

    // Classes, strings and toolkit defaults are in place by now, so the panel is built with them.
    // If it cannot be built, progressBar stays null, which its users check, and start-up goes on
    // without a display.
    setUiRoot(ui::createObject(kPanelUrl));
    if (!uiRoot)
        return;
    ui::keepFullScreen(*uiRoot);
    progressBar = uiRoot->find<ui::ProgressBar>(kProgressBarPath);
    if (progressBar) {
        progressBar->setMax(100);
        progressBar->setMin(0);
        progressBar->setValue(0);
    }
    if (auto* loading = uiRoot->find<ui::TextField>(kLoadingTextPath))
        loading->setText(model().GetMessage("startup_loading"));
}

void PreloadViewController::installStrings(const std::string& language) {
    // Nothing of an earlier language stays; a refused text leaves the table empty.
    ui::strings().clear();
    // The path is built only from one of the game's own codes.
    if (!data::isLanguageCode(language)) {
        engine::logWarn(kTag, "no strings for the unknown language '", language, "'");
        return;
    }
    // For "Thai" the path is "strings/Thai.xml". A missing or empty file is only logged, and the
    // table stays empty.
    const auto text = engine::readResourceText(kStringsPrefix + language + ".xml");
    if (!text || text->empty()) {
        engine::logInfo(kTag, "no strings for ", language);
        return;
    }
    if (!ui::strings().install(*text))
        engine::logWarn(kTag, "the strings of ", language, " were refused");
}

void PreloadViewController::onStart() {
    ViewControllerBase::onStart();
    // The executable's start-up checks have built it already.
    if (board::ShapeCatalog::Instance().empty())
        board::ShapeCatalog::Instance().BuildCatalog();
    startTime = data::TimeUtil::NowMs();
    if (engine::hasDevice())
        engine::device().setKeepDisplayAwake(true);
    // The close event and the timeout are hooked up before the service chain starts, so even an
    // immediate answer finds them in place.
    life_.add(arch::bus().subscribe<services::OpenAdCloseEvent>(
        [this](const services::OpenAdCloseEvent&) { OnAppOpenAdClosed(); }));
    timeout_ = ui::timers().addScoped(this, "startupTimeout", 1.0f, ui::TimerService::kForever,
                                      [this] { CheckStartupTimeout(); });
    tweenProgress(50);
    services::AnalyticsService::InitAnalytics(
        guard_.wrap([this](bool ok) { OnAnalyticsStarted(ok); }));
}

// Timer, event and service callbacks are cut off before the base class tears the screen down, so
// none of them can reach a half-destroyed controller. The bar's pointer is not owning and is
// cleared.
void PreloadViewController::onDestroy() {
    timeout_.disconnect();
    life_.reset();
    guard_.revokeAll();
    ViewControllerBase::onDestroy();
    progressBar = nullptr;
    connectionDialog.reset();
}

// The chain calls this with 50, 70 and 90; Leave sets the final 100 directly.
void PreloadViewController::tweenProgress(double to) {
    if (progressBar)
        progressBar->tweenValue(to, kProgressSec);
}

void PreloadViewController::OnAnalyticsStarted(bool ok) {
    engine::logInfo(kTag, ok ? "analytics started" : "analytics did not start");
    tweenProgress(70);
    // Set for a failed start too: it means that analytics has answered, and the timeout cannot
    // leave before that.
    analyticsStarted = true;
    if (ok) {
        if (auto* remote = services::RemoteConfigManager::Instance())
            remote->InitRemoteConfig(guard_.wrap([this] { OnRemoteConfigReady(); }));
        else
            OnRemoteConfigReady();
        services::AnalyticsService::LogScreenView(kScreenName, kScreenClass);
        return;
    }
    // No remote values this run: the gate is not applied at all, rather
    // than from stored values at some later leave attempt.
    gateSkipped_ = true;
    if (appOpenAdDue())
        services::AppOpenAdController::Instance()->showWhenLoaded = true;
    StartAds();
}

void PreloadViewController::OnRemoteConfigReady() {
    engine::logInfo(kTag, "remote configuration ready");
    // A failing gate does not stop the chain: ads and the update check start behind the dialog, so
    // that leaving can follow soon after the gate passes.
    if (!PassesConnectionGate())
        ShowConnectionDialog();
    engine::logInfo(kTag, "app-open ads after ", model().appOpenAdDays.get(), " active days");
    // Set before the ads start, so the flag is already there when OnAdsStarted requests the first
    // loads.
    if (appOpenAdDue())
        services::AppOpenAdController::Instance()->showWhenLoaded = true;
    StartAds();
    if (auto* update = services::GameUpdateManager::Instance())
        startRoutine(update->CheckForUpdate());
}

// Without an ads controller OnAdsStarted never runs, and the screen is left through the timeout.
void PreloadViewController::StartAds() {
    if (auto* ads = services::MobileAdsController::Instance())
        ads->StartAds(guard_.wrap([this](services::AdsStartResult r) { OnAdsStarted(r); }));
}

// Runs on for every result, so failed or refused ads do not hold the player here.
void PreloadViewController::OnAdsStarted(services::AdsStartResult result) {
    engine::logInfo(kTag, "ads start-up ", resultName(result));
    tweenProgress(90);
    // Each controller loads nothing when the ads SDK did not start.
    services::MobileAdsController::LoadStartupAds();
    readyToLeave = true;
    // A due app-open ad is waited for: its close leaves.
    if (!appOpenAdDue())
        LeaveThroughGate();
}

void PreloadViewController::CheckStartupTimeout() {
    const double elapsed = static_cast<double>(data::TimeUtil::NowMs() - startTime) / 1000.0;
    auto* appOpen = services::AppOpenAdController::Instance();
    if (elapsed < kTimeoutSec || (appOpen && appOpen->isShowing) || !analyticsStarted)
        return;
    readyToLeave = true;
    LeaveThroughGate();
}

void PreloadViewController::OnAppOpenAdClosed() {
    readyToLeave = true;
    Leave();  // not through the gate: the ad itself needed the network
}

bool PreloadViewController::PassesConnectionGate() {
    if (gateSkipped_)
        return true;
    data::GameModel& m = model();
    if (m.checkConnect.get() == 0)
        return true;
    const std::string region = engine::hasDevice() ? engine::device().regionCode() : std::string();
    const std::string& countries = m.checkConnectCountries.get();
    // An empty country list applies the gate to every region.
    bool listed = countries.empty();
    // Compares whole entries, without trimming spaces. With "DE,FR" and region "FR", the first
    // pass compares "DE" (at 0, end 2) and the second "FR" (at 3, end 5). The min turns "no
    // further separator" into the text's end; without it, end + 1 would wrap to 0 and the search
    // would start over.
    for (std::size_t at = 0; !listed && at <= countries.size();) {
        const std::size_t end = std::min(countries.find(kRegionSeparator, at), countries.size());
        listed = std::string_view(countries).substr(at, end - at) == region;
        at = end + 1;
    }
    const bool connected = UIHelper::IsConnected();
    engine::logInfo(kTag, "connection gate: region ", region.empty() ? "(none)" : region,
                    ", checkConnect ", m.checkConnect.get(), ", countries '", countries,
                    "', connected ", connected ? "yes" : "no");
    // Only a listed region without a connection fails.
    if (listed && !connected) {
        engine::logInfo(kTag, "connection gate failed");
        return false;
    }
    return true;
}

void PreloadViewController::LeaveThroughGate() {
    if (PassesConnectionGate())
        Leave();
    else if (!hasLeft && !(connectionDialog && connectionDialog->isShowing()))
        ShowConnectionDialog();
}

void PreloadViewController::ShowConnectionDialog() {
    // One dialog for the screen's life, shown again after each failed re-test.
    if (!connectionDialog) {
        connectionDialog = keepWindow(ui::make<ConnectionRequiredDialog>());
        // Hiding the dialog is what triggers the new test, so it keeps coming back until the gate
        // passes.
        connectionDialog->onHidden = [this] { RetryConnectionGate(); };
    }
    if (!connectionDialog->isShowing())
        engine::logInfo(kTag, "connection dialog shown");
    connectionDialog->show();
}

void PreloadViewController::RetryConnectionGate() {
    if (PassesConnectionGate())
        Leave();
    else
        ShowConnectionDialog();
}

void PreloadViewController::CloseConnectionDialog() {
    if (connectionDialog && connectionDialog->isShowing())
        connectionDialog->hide();
}

void PreloadViewController::Leave() {
    // Checked before the timer is cut, because an early call from the dialog must leave the
    // timeout running.
    if (!readyToLeave)
        return;
    timeout_.disconnect();
    if (hasLeft)
        return;
    // First: closing the dialog can run its hide, which tries to leave again.
    hasLeft = true;
    if (progressBar) {
        progressBar->killTweens();  // a running tween would pull it back
        progressBar->setValue(100);
    }
    CloseConnectionDialog();
    if (auto* appOpen = services::AppOpenAdController::Instance())
        appOpen->showWhenLoaded = false;  // none pops up over the next scene

    data::GameModel& m = model();
    m.homeTab.set(1);
    if (m.guideCompleted.get() != 0) {
        engine::logInfo(kTag, "leaving for ", scenes::kHome);
        app().loadScene(scenes::kHome);
        return;
    }
    // The very first run goes straight into the guided Classic game.
    services::AnalyticsService::LogTutorialBegin();
    // Set before the scene is requested, so the play screen finds the mode in the model.
    m.playMode = data::PlayMode::Classic;
    engine::logInfo(kTag, "leaving for ", scenes::kClassicPlay);
    app().loadScene(scenes::kClassicPlay);
}

}  // namespace shell
