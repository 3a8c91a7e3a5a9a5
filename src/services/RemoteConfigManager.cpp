/*
 * Answers configuration lookups from the remote client, with a built-in table behind it.
 * InitRemoteConfig hands that table to the client, switches the getters over, starts listening for
 * updates and then begins a fetch. A successful fetch is activated, and only then does
 * CopyIntoGameModel write a few values into the game model. Real-time updates take a shorter path:
 * they are activated but not copied. The getters are static and share the initialized_ flag, so
 * they work with or without an instance.
 */
#include "services/RemoteConfigManager.h"

#include <cstdint>

#include "data/GameModel.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/GameAccess.h"

namespace services {

namespace {
constexpr const char* kTag = "remoteconfig";
}

// These strings are the names sent to the client. A new key also needs a row in DefaultValues and
// one in ParameterName, since neither table is derived from the other.
const std::string RemoteConfigManager::KUpdateVersionCode = "update_version_code";
const std::string RemoteConfigManager::KUpdatePriority = "update_priority";
const std::string RemoteConfigManager::KShowBackHomeAd = "show_back_home_ad";
const std::string RemoteConfigManager::KSpawnShapeHelperScore = "spawn_shape_helper_score";
const std::string RemoteConfigManager::KCollapsibleAd = "collapsible_ad";
const std::string RemoteConfigManager::KCollapsibleAdTimeout = "collapsible_ad_timeout";
const std::string RemoteConfigManager::KBannerAdReloadTimeout = "banner_ad_reload_timeout";
const std::string RemoteConfigManager::KBannerAdReloadTimes = "banner_ad_reload_times";
const std::string RemoteConfigManager::KInterstitialAdInterval = "interstitial_ad_interval";
const std::string RemoteConfigManager::KInterstitialRounds = "interstitial_rounds";
const std::string RemoteConfigManager::KInterstitialClassicRounds = "interstitial_classic_rounds";
const std::string RemoteConfigManager::KInterstitialJourneyRounds = "interstitial_journey_rounds";
const std::string RemoteConfigManager::KAppOpenAdDays = "app_open_ad_days";
const std::string RemoteConfigManager::KJourneyReviveRounds = "journey_revive_rounds";
const std::string RemoteConfigManager::KClassicReviveRounds = "classic_revive_rounds";
const std::string RemoteConfigManager::KRatingUsRounds = "rating_us_rounds";
const std::string RemoteConfigManager::KCheckConnect = "check_connect";
const std::string RemoteConfigManager::KCheckConnectCountries = "check_connect_countries";
const std::string RemoteConfigManager::KBannerAdaptiveSize = "banner_adaptive_size";
const std::string RemoteConfigManager::KDailyChallengeInterstitial =
    "daily_challenge_interstitial_rule";
const std::string RemoteConfigManager::KUseMultipleAdUnit = "use_multiple_ad_unit";
const std::string RemoteConfigManager::KLowPerformanceEffectsOptimization =
    "low_performance_effects_optimization";

const std::vector<std::pair<std::string, sdk::ConfigValue>>& RemoteConfigManager::DefaultValues() {
    // Built on first use, so the getters answer the defaults even before any
    // manager exists (the board reads its threshold early).
    using I = std::int64_t;
    // The rows copy the key strings, so the first call has to come after the constants above have
    // been initialised. The number type used here is 64 bits wide; GetConfigInt narrows it when
    // reading.
    static const std::vector<std::pair<std::string, sdk::ConfigValue>> defaults = {
        {KUpdateVersionCode, I(0)},
        {KUpdatePriority, I(0)},
        {KShowBackHomeAd, I(0)},
        {KSpawnShapeHelperScore, I(5000)},
        {KCollapsibleAd, I(0)},
        {KCollapsibleAdTimeout, I(60)},
        {KBannerAdReloadTimeout, I(60)},
        {KBannerAdReloadTimes, I(10)},
        {KInterstitialAdInterval, I(30)},
        {KInterstitialRounds, I(6)},
        {KInterstitialClassicRounds, I(3)},
        {KInterstitialJourneyRounds, I(6)},
        {KAppOpenAdDays, I(2)},
        {KJourneyReviveRounds, I(3)},
        {KClassicReviveRounds, I(3)},
        {KRatingUsRounds, I(5)},
        {KCheckConnect, I(0)},
        {KCheckConnectCountries, std::string()},
        {KBannerAdaptiveSize, I(1)},
        {KDailyChallengeInterstitial, I(1)},
        {KUseMultipleAdUnit, I(0)},
        {KLowPerformanceEffectsOptimization, I(0)},
    };
    return defaults;
}

namespace {

// Searches the table from the front and returns a pointer into it. The table is static and not
// changed after it is built, so the pointer stays valid for the callers; null means the name is no
// key.
const sdk::ConfigValue* builtInDefault(const std::string& key) {
    for (const auto& [name, value] : RemoteConfigManager::DefaultValues())
        if (name == key)
            return &value;
    return nullptr;
}

}  // namespace

// Both "KAppOpenAdDays" and "app_open_ad_days" give "app_open_ad_days". RemoteValuesBridge takes
// an empty answer as the sign to use its caller's fallback, so a key left out of this table would
// be answered with that fallback, whatever the client holds.
std::string RemoteConfigManager::ParameterName(const std::string& keyOrField) {
    static const std::vector<std::pair<const char*, const std::string*>> fields = {
        {"KUpdateVersionCode", &KUpdateVersionCode},
        {"KUpdatePriority", &KUpdatePriority},
        {"KShowBackHomeAd", &KShowBackHomeAd},
        {"KSpawnShapeHelperScore", &KSpawnShapeHelperScore},
        {"KCollapsibleAd", &KCollapsibleAd},
        {"KCollapsibleAdTimeout", &KCollapsibleAdTimeout},
        {"KBannerAdReloadTimeout", &KBannerAdReloadTimeout},
        {"KBannerAdReloadTimes", &KBannerAdReloadTimes},
        {"KInterstitialAdInterval", &KInterstitialAdInterval},
        {"KInterstitialRounds", &KInterstitialRounds},
        {"KInterstitialClassicRounds", &KInterstitialClassicRounds},
        {"KInterstitialJourneyRounds", &KInterstitialJourneyRounds},
        {"KAppOpenAdDays", &KAppOpenAdDays},
        {"KJourneyReviveRounds", &KJourneyReviveRounds},
        {"KClassicReviveRounds", &KClassicReviveRounds},
        {"KRatingUsRounds", &KRatingUsRounds},
        {"KCheckConnect", &KCheckConnect},
        {"KCheckConnectCountries", &KCheckConnectCountries},
        {"KBannerAdaptiveSize", &KBannerAdaptiveSize},
        {"KDailyChallengeInterstitial", &KDailyChallengeInterstitial},
        {"KUseMultipleAdUnit", &KUseMultipleAdUnit},
        {"KLowPerformanceEffectsOptimization", &KLowPerformanceEffectsOptimization},
    };
    for (const auto& [field, param] : fields)
        if (keyOrField == field || keyOrField == *param)
            return *param;
    return {};
}

int RemoteConfigManager::GetConfigInt(const std::string& key) {
    // Before the hand-over the client is not asked at all. Afterwards a key it has no value for
    // still falls through to the built-in table.
    if (initialized_) {
        // The narrowing keeps the low 32 bits and does not clamp: 4294967301, which is 2 to the
        // power of 32 plus 5, comes back as 5.
        if (auto v = sdk::remoteConfig().value(key))
            return static_cast<int>(static_cast<std::int32_t>(sdk::configAsInt(*v)));
    }
    const auto* d = builtInDefault(key);
    return d ? static_cast<int>(sdk::configAsInt(*d)) : 0;
}

// Follows the same order as GetConfigInt: client, built-in table, then the empty string. An empty
// answer can therefore also be a real value, as it is for the default of KCheckConnectCountries.
std::string RemoteConfigManager::GetConfigString(const std::string& key) {
    if (initialized_) {
        if (auto v = sdk::remoteConfig().value(key))
            return sdk::configAsString(*v);
    }
    const auto* d = builtInDefault(key);
    return d ? sdk::configAsString(*d) : std::string();
}

void RemoteConfigManager::onCreate() {
    if (!claimSingleton())
        return;
    // Called only for its effect of building the table now, not at the first lookup.
    DefaultValues();
}

void RemoteConfigManager::onDestroy() {
    StopConfigUpdates();
}

void RemoteConfigManager::InitRemoteConfig(std::function<void()> onReady) {
    // The client takes a map, so the registration order is lost here; code that needs the order
    // reads DefaultValues itself.
    std::map<std::string, sdk::ConfigValue> defaults(DefaultValues().begin(),
                                                     DefaultValues().end());
    sdk::remoteConfig().setDefaults(
        defaults, guard_.wrap([this, onReady = std::move(onReady)](const sdk::TaskOutcome& done) {
            if (!done.ok())
                engine::logWarn(kTag, "defaults were not taken; built-ins stay in use");
            // Set even when the hand-over failed, because the getters fall back key by key. It is
            // set before onReady so that the callback already reads through the client. The flag
            // is static and onDestroy leaves it on, so lookups keep asking the client after this
            // object is gone.
            initialized_ = true;
            // The connection is kept in a member because dropping it is how onDestroy stops the
            // updates.
            updates_ = sdk::remoteConfig().addUpdateListener(
                guard_.wrap([this](const sdk::ConfigUpdate& u) { OnConfigUpdated(u); }));
            // Runs before the fetch is started, so the callback sees values from an earlier
            // activation or the defaults, not the result of this fetch.
            if (onReady)
                onReady();
            FetchRemoteConfig();
        }));
}

void RemoteConfigManager::FetchRemoteConfig() {
    sdk::remoteConfig().fetch(
        guard_.wrap([this](const sdk::TaskOutcome& task) { FetchComplete(task); }));
}

void RemoteConfigManager::FetchComplete(const sdk::TaskOutcome& fetchTask) {
    // On failure nothing is activated or copied: the getters and the game model keep what they
    // had.
    if (!fetchTask.ok()) {
        engine::logError(kTag, "fetch did not complete");
        return;
    }
    auto info = sdk::remoteConfig().info();
    // A finished task is not enough; the client's own status must also report success before the
    // values are activated.
    if (info.lastFetchStatus != sdk::FetchStatus::Success) {
        engine::logError(kTag, "fetch ended with status ",
                         sdk::fetchStatusName(info.lastFetchStatus));
        return;
    }
    // The game-model copies wait for the activation: taken at once they would
    // hold the values of the previous activation.
    sdk::remoteConfig().activate(guard_.wrap([this](bool) {
        engine::logInfo(kTag, "activated values fetched at ",
                        sdk::remoteConfig().info().fetchTimeMs);
        // The activation's flag is ignored, so the copy is made whatever it says.
        CopyIntoGameModel();
    }));
    // A key shown as "(none)" is one the client has no value for; the getters would answer its
    // built-in default.
    for (const auto& [key, fallback] : DefaultValues()) {
        auto v = sdk::remoteConfig().value(key);
        engine::logDebug(kTag, key, " = ", v ? sdk::configAsString(*v) : std::string("(none)"));
    }
}

// Goes through the getters, so a key missing at the client is written as its default and the
// numbers are already cut to 32 bits. This overwrites whatever the model held.
void RemoteConfigManager::CopyIntoGameModel() {
    auto& model = gameModel();
    model.appOpenAdDays.set(GetConfigInt(KAppOpenAdDays));
    model.checkConnect.set(GetConfigInt(KCheckConnect));
    model.checkConnectCountries.set(GetConfigString(KCheckConnectCountries));
    model.useMultipleAdUnit.set(GetConfigInt(KUseMultipleAdUnit));
}

// Changes what the getters answer once the activation is through, but leaves the game-model copies
// as they are; those are refreshed only by FetchComplete.
void RemoteConfigManager::OnConfigUpdated(const sdk::ConfigUpdate& update) {
    if (update.error) {
        engine::logWarn(kTag, "real-time update failed: ", *update.error);
        return;
    }
    // Joined for the log line only: the keys a and b become "a, b".
    std::string keys;
    for (const auto& k : update.updatedKeys)
        keys += (keys.empty() ? "" : ", ") + k;
    engine::logInfo(kTag, "updated on the server: ", keys);
    sdk::remoteConfig().activate(guard_.wrap([](bool) {
        engine::logInfo(kTag, "activated values fetched at ",
                        sdk::remoteConfig().info().fetchTimeMs);
    }));
}

}  // namespace services
