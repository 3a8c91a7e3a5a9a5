#pragma once
// PreloadViewController: the controller of the first scene, the start-up
// screen.
//
// When created it prepares what every later screen relies on: frame rate,
// language, text direction, translated strings, the component classes, the
// default font and the toolkit's defaults, the board's skin and drag-mode
// sources, and its own panel with the progress bar. From its first frame it
// builds the shape prototypes and starts the platform services in a fixed
// chain: analytics; then remote configuration with the region connection
// gate, the ads start-up after consent and the update check; then the first
// app-open, interstitial and rewarded loads. It leaves, once, for the home
// scene (or, on the very first run, a guided Classic game) when the ads have
// started and no app-open ad is due, when the app-open ad closes, or after
// 10 s; a failing gate holds it with the connection dialog instead.
//
// When analytics does not start, the run has no remote configuration, no
// gate and no update check. Every service callback, the timeout tick, the
// close event and the update check end with this screen.

#include <cstdint>
#include <memory>
#include <string>

#include "arch/Connection.h"
#include "services/CallbackGuard.h"
#include "shell/ViewControllerBase.h"

namespace services {
enum class AdsStartResult;
}

namespace ui {
class ProgressBar;
}

namespace shell {

class ConnectionRequiredDialog;

class PreloadViewController final : public ViewControllerBase {
public:
    static constexpr const char* kPanelUrl = "ui://Main/Startup";
    static constexpr const char* kProgressBarPath = "body/loadingProgress";
    static constexpr const char* kLoadingTextPath = "body/loading";
    static constexpr const char* kScreenName = "StartupView";
    static constexpr const char* kScreenClass = "PreloadViewController";
    static constexpr const char* kStringsPrefix = "strings/";
    static constexpr char kRegionSeparator = ',';
    static constexpr int kFrameRate = 120;
    static constexpr double kTimeoutSec = 10.0;

    // The UI's default font for a language code.
    static std::string DefaultFontFor(const std::string& language);

    std::int64_t startTime = 0;  // Unix ms, the first frame
    ui::ProgressBar* progressBar = nullptr;  // 0 to 100, in the panel
    bool analyticsStarted = false;  // the analytics start has answered
    bool readyToLeave = false;      // a leave condition has been met
    bool hasLeft = false;           // the next scene is requested; set once
    std::shared_ptr<ConnectionRequiredDialog> connectionDialog;  // made on first need

    // The region connection gate with the values of the previous fetch.
    bool PassesConnectionGate();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void installStrings(const std::string& language);
    void tweenProgress(double to);
    void OnAnalyticsStarted(bool ok);
    void OnRemoteConfigReady();
    void StartAds();
    void OnAdsStarted(services::AdsStartResult result);
    void CheckStartupTimeout();
    void OnAppOpenAdClosed();
    // Leaves when the gate passes; otherwise makes sure the dialog shows.
    void LeaveThroughGate();
    void ShowConnectionDialog();
    void RetryConnectionGate();
    void CloseConnectionDialog();
    void Leave();

    bool gateSkipped_ = false;  // analytics did not start: no gate this run
    arch::Connection timeout_;
    arch::Lifetime life_;
    services::CallbackGuard guard_;  // last: service answers die first
};

}  // namespace shell
