#pragma once
// AdsSdk: the ads client: start-up, ad loads, the ad objects and their events.
//
// Every callback and ad event reaches game code on the main thread through
// engine::dispatcher(). An ad object owns its ad: destroying it drops the ad
// and its handlers, so no event of a destroyed ad is ever delivered. A handler
// may destroy its own ad (a close that reloads); the call it runs in finishes
// safely.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arch/Connection.h"

namespace sdk {

class MediationPrivacy;

enum class AdPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* precisionName(AdPrecision precision);

// A paid impression: value in millionths of one currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    double amount = 0;
    std::string type;
};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

enum class RequestTag { Unspecified = -1, False = 0, True = 1 };
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    RequestTag underAgeOfConsent = RequestTag::Unspecified;
    RequestTag childDirected = RequestTag::Unspecified;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};
struct InitStatus {
    std::vector<AdapterStatus> adapters;
};

enum class AppState { Foreground = 0, Background = 1 };
const char* appStateName(AppState state);

// Banner sizes in density-independent pixels. An adaptive size takes the full
// screen width in the current orientation and a height the SDK chooses.
struct AdSize {
    int width = 320;
    int height = 50;
    bool adaptive = false;
    static AdSize standardBanner() { return {320, 50, false}; }
    static AdSize anchoredAdaptiveFullWidth() { return {-1, -1, true}; }
};

// Events shared by every ad object. Unset handlers are skipped.
struct AdHandlers {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClick;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onShowFailed;
};

// An interstitial, rewarded or app-open ad, held until it is destroyed.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual void setHandlers(AdHandlers handlers) = 0;
    virtual bool canShow() const = 0;
    // Shows the ad over the game; `onEarned` runs when a rewarded ad pays out
    // (other kinds never call it).
    virtual void show(std::function<void(const Reward&)> onEarned = {}) = 0;
    virtual std::string responseInfo() const = 0;
};

// A banner view at the bottom of the screen. It loads into itself; a new view
// is created for each load.
class BannerView {
public:
    virtual ~BannerView() = default;
    struct Handlers {
        AdHandlers ad;
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onLoadFailed;
    };
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Whether the loaded banner is a collapsible one.
    virtual bool isCollapsible() const = 0;
    virtual std::string responseInfo() const = 0;
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};
struct NativeTemplateStyle {
    std::string templateId;
    Rgba mainBackground{1, 1, 1, 1};
    Rgba callToActionBackground{0, 0, 1, 1};
    Rgba callToActionText{1, 1, 1, 1};
    float callToActionFontSize = 20;
};
enum class MediaAspectRatio { Any = 0, Landscape = 1, Portrait = 2, Square = 3 };
enum class AdChoicesPlacement { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };
struct NativeAdOptions {
    MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Any;
    AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
};

// A native ad the SDK renders from a template at the bottom of the screen.
class NativeOverlayAd {
public:
    virtual ~NativeOverlayAd() = default;
    virtual void setHandlers(AdHandlers handlers) = 0;
    virtual void render(const NativeTemplateStyle& style) = 0;
    virtual void hide() = 0;
    virtual std::string responseInfo() const = 0;
};

enum class FullScreenKind { Interstitial = 0, Rewarded = 1, AppOpen = 2 };

class AdsSdk {
public:
    // A load answers an ad, or an error, or (rarely) neither.
    using LoadDone = std::function<void(std::unique_ptr<FullScreenAd>, std::optional<AdError>)>;
    using NativeLoadDone =
        std::function<void(std::unique_ptr<NativeOverlayAd>, std::optional<AdError>)>;

    virtual ~AdsSdk() = default;

    virtual void setAppPauseOnBackground(bool pause) = 0;
    virtual void setRaiseAdEventsOnMainThread(bool mainThread) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& config) = 0;
    // Starts the SDK; answers the adapters' states, or nothing when it failed.
    virtual void initialize(std::function<void(std::optional<InitStatus>)> done) = 0;

    virtual void load(FullScreenKind kind, const std::string& unitId, const AdRequest& request,
                      LoadDone done) = 0;
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size) = 0;
    virtual void loadNativeOverlay(const std::string& unitId, const AdRequest& request,
                                   const NativeAdOptions& options, NativeLoadDone done) = 0;

    // The app moving to the foreground or the background.
    [[nodiscard]] virtual arch::Connection onAppStateChanged(
        std::function<void(AppState)> handler) = 0;
    virtual MediationPrivacy& mediationPrivacy() = 0;
    virtual void openAdInspector(std::function<void(std::optional<AdError>)> done) = 0;
};

}  // namespace sdk
