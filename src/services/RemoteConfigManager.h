#pragma once
// RemoteConfigManager: the one source of the game's remotely tuned numbers.
//
// Every reader asks a static getter for a key. Until InitRemoteConfig has
// handed the built-in defaults to the client, the getters answer those
// defaults; afterwards they answer the client's active values, and still the
// built-in default for a key the client does not know (so a failed hand-over
// changes nothing). Four values are copied into the game model once a fetch
// has been activated, so the next run starts with them.
//
// One instance lives across scenes (SingletonComponent); a duplicate destroys
// its own object. Main thread only.

#include <functional>
#include <map>
#include <string>

#include "arch/Connection.h"
#include "engine/Singleton.h"
#include "sdk/RemoteConfigClient.h"
#include "services/CallbackGuard.h"

namespace services {

class RemoteConfigManager final : public engine::SingletonComponent<RemoteConfigManager> {
public:
    // Parameter names, in the order the defaults are registered.
    static const std::string KUpdateVersionCode;
    static const std::string KUpdatePriority;
    static const std::string KShowBackHomeAd;
    static const std::string KSpawnShapeHelperScore;
    static const std::string KCollapsibleAd;
    static const std::string KCollapsibleAdTimeout;
    static const std::string KBannerAdReloadTimeout;
    static const std::string KBannerAdReloadTimes;
    static const std::string KInterstitialAdInterval;
    static const std::string KInterstitialRounds;
    static const std::string KInterstitialClassicRounds;
    static const std::string KInterstitialJourneyRounds;
    static const std::string KAppOpenAdDays;
    static const std::string KJourneyReviveRounds;
    static const std::string KClassicReviveRounds;
    static const std::string KRatingUsRounds;
    static const std::string KCheckConnect;
    static const std::string KCheckConnectCountries;
    static const std::string KBannerAdaptiveSize;
    static const std::string KDailyChallengeInterstitial;
    static const std::string KUseMultipleAdUnit;
    static const std::string KLowPerformanceEffectsOptimization;

    static RemoteConfigManager* Instance() { return instance(); }

    // Hands the defaults to the client; once that has finished (whatever its
    // outcome) the getters answer the client, real-time updates are listened
    // to, `onReady` runs (may be empty) and one fetch starts.
    void InitRemoteConfig(std::function<void()> onReady);

    // The value of `key` cut to 32 bits; 0 for a name that is no key.
    static int GetConfigInt(const std::string& key);
    // "" for a name that is no key.
    static std::string GetConfigString(const std::string& key);

    // The parameter name of a key field given by its name ("KAppOpenAdDays"),
    // or of a parameter name itself; "" for anything else.
    static std::string ParameterName(const std::string& keyOrField);

    static bool Initialized() { return initialized_; }
    // The built-in defaults, by parameter name, in registration order.
    static const std::vector<std::pair<std::string, sdk::ConfigValue>>& DefaultValues();

    // Continuation of the fetch (main thread).
    void FetchComplete(const sdk::TaskOutcome& fetchTask);
    // A real-time update from the client.
    void OnConfigUpdated(const sdk::ConfigUpdate& update);

    // Back to "defaults only" (process start), for tests.
    static void ResetState() { initialized_ = false; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void FetchRemoteConfig();
    void CopyIntoGameModel();
    void StopConfigUpdates() { updates_.disconnect(); }

    static inline bool initialized_ = false;

    arch::Connection updates_;
    CallbackGuard guard_;  // last: platform answers die before the rest
};

}  // namespace services
