#include "services/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace services {

namespace {

using nlohmann::json;

std::optional<AdsConfig>& cache() {
    static std::optional<AdsConfig> config;
    return config;
}

std::vector<AdsPlace> placesFrom(const json& list) {
    std::vector<AdsPlace> out;
    if (!list.is_array())
        return out;
    for (const auto& p : list) {
        if (!p.is_object())
            continue;
        AdsPlace place;
        if (auto it = p.find("name"); it != p.end() && it->is_string())
            place.name = *it;
        if (auto it = p.find("unitIds"); it != p.end() && it->is_array())
            for (const auto& id : *it)
                if (id.is_string())
                    place.unitIds.push_back(id.get<std::string>());
        out.push_back(std::move(place));
    }
    return out;
}

AdsUnit unitFrom(const json& root, const char* key) {
    AdsUnit unit;
    auto it = root.find(key);
    if (it == root.end() || !it->is_object())
        return unit;
    if (auto a = it->find("android"); a != it->end())
        unit.android = placesFrom(*a);
    if (auto i = it->find("ios"); i != it->end())
        unit.ios = placesFrom(*i);
    return unit;
}

std::string textField(const json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<AdsConfig> AdsConfigLoader::Parse(const std::string& text) {
    auto root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    AdsConfig c;
    c.androidAppId = textField(root, "androidAppId");
    c.iOSAppId = textField(root, "iOSAppId");
    c.appOpen = unitFrom(root, "appOpen");
    c.banner = unitFrom(root, "banner");
    c.interstitial = unitFrom(root, "interstitial");
    c.rewarded = unitFrom(root, "rewarded");
    c.rewardInterstitial = unitFrom(root, "rewardInterstitial");
    c.native = unitFrom(root, "native");
    return c;
}

void AdsConfigLoader::KeepOneUnitPerPlace(std::vector<AdsPlace>& places, bool pickRandom) {
    for (auto& place : places) {
        if (place.unitIds.size() < 2)
            continue;
        std::size_t pick = 0;
        if (pickRandom)
            pick = static_cast<std::size_t>(
                engine::random().range(0, static_cast<int>(place.unitIds.size()) - 1));
        place.unitIds = {place.unitIds[pick]};
    }
}

const AdsConfig* AdsConfigLoader::GetAdsConfig(bool multipleAdUnits) {
    auto& cached = cache();
    if (cached)
        return &*cached;
    auto text = engine::readResourceText(kResourcePath);
    if (!text || text->empty())
        return nullptr;
    auto parsed = Parse(*text);
    if (!parsed) {
        // The file ships with the game; a broken one means no ads, not a crash.
        engine::logError("ads", kResourcePath, " is not a configuration");
        return nullptr;
    }
    cached = std::move(parsed);
    for (AdsUnit* unit : {&cached->appOpen, &cached->banner, &cached->interstitial,
                          &cached->rewarded, &cached->rewardInterstitial, &cached->native}) {
        KeepOneUnitPerPlace(unit->android, multipleAdUnits);
        KeepOneUnitPerPlace(unit->ios, multipleAdUnits);
    }
    return &*cached;
}

void AdsConfigLoader::ResetCache() {
    cache().reset();
}

}  // namespace services
