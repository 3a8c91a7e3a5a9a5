#pragma once
// AdsConfig: the ad unit ids of every ad kind and placement, read once per
// run from res/tables/AdsConfig.json.

#include <optional>
#include <string>
#include <vector>

namespace services {

// Members absent from the file keep these defaults; members it has must be
// of these types.
struct AdsPlace {
    std::string name;  // compared exactly with the names game code passes
    std::vector<std::string> unitIds;

    template <class Self, class V>
    static void fields(Self& s, V& v) {
        v("name", s.name);
        v("unitIds", s.unitIds);
    }
};

struct AdsUnit {
    std::vector<AdsPlace> android;
    std::vector<AdsPlace> ios;  // trimmed like the others, never read

    template <class Self, class V>
    static void fields(Self& s, V& v) {
        v("android", s.android);
        v("ios", s.ios);
    }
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

    template <class Self, class V>
    static void fields(Self& s, V& v) {
        v("androidAppId", s.androidAppId);
        v("iOSAppId", s.iOSAppId);
        v("appOpen", s.appOpen);
        v("banner", s.banner);
        v("interstitial", s.interstitial);
        v("rewarded", s.rewarded);
        v("rewardInterstitial", s.rewardInterstitial);
        v("native", s.native);
    }
};

// Keeps the parsed record for the whole run.
class AdsConfigLoader {
public:
    static constexpr const char* kResourcePath = "tables/AdsConfig.json";

    // The cached record, loading it on the first call; nullptr (logged)
    // while the resource is missing or unusable (a later call tries again).
    // On the load, each place keeps one unit id: a random one when
    // `multipleAdUnits`, else the first. Later calls ignore the argument.
    static const AdsConfig* GetAdsConfig(bool multipleAdUnits);
    // Parses a configuration text; nullopt when it is not JSON, not an
    // object, or a member has the wrong type, with the reason in `error`.
    static std::optional<AdsConfig> Parse(const std::string& text, std::string* error = nullptr);
    // The file ships with the game and there are no built-in unit ids, so
    // start-up checks it: empty when it is usable, else an error naming the
    // file and the field.
    static std::string CheckResource();
    static void KeepOneUnitPerPlace(std::vector<AdsPlace>& places, bool pickRandom);

    // Forgets the cached record (process start), for tests.
    static void ResetCache();
};

}  // namespace services
