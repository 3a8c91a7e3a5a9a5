#pragma once
// AdsConfig: the ad unit ids of every ad kind and placement, read once per
// run from res/tables/AdsConfig.json.

#include <optional>
#include <string>
#include <vector>

namespace services {

struct AdsPlace {
    std::string name;  // compared exactly with the names game code passes
    std::vector<std::string> unitIds;
};

struct AdsUnit {
    std::vector<AdsPlace> android;
    std::vector<AdsPlace> ios;  // trimmed like the others, never read
};

struct AdsConfig {
    std::string androidAppId;  // carried in the file, not read
    std::string iOSAppId;
    AdsUnit appOpen;
    AdsUnit banner;
    AdsUnit interstitial;
    AdsUnit rewarded;
    AdsUnit rewardInterstitial;
    AdsUnit native;
};

// Keeps the parsed record for the whole run.
class AdsConfigLoader {
public:
    static constexpr const char* kResourcePath = "tables/AdsConfig.json";

    // The cached record, loading it on the first call; nullptr while the
    // resource is missing or empty (a later call tries again). On the load,
    // each place keeps one unit id: a random one when `multipleAdUnits`,
    // else the first. Later calls ignore the argument.
    static const AdsConfig* GetAdsConfig(bool multipleAdUnits);
    // Parses a configuration text; nullopt when it is not a JSON object.
    static std::optional<AdsConfig> Parse(const std::string& text);
    static void KeepOneUnitPerPlace(std::vector<AdsPlace>& places, bool pickRandom);

    // Forgets the cached record (process start), for tests.
    static void ResetCache();
};

}  // namespace services
