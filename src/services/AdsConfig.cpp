/*
 * Loads the ad configuration from its resource, trims it to one unit id per place and keeps the
 * result in a function-local static. CheckResource() uses the same Parse() but discards the
 * record, so it neither fills nor trims the cache. The random choice is therefore made once, on
 * the first successful GetAdsConfig(), and holds until ResetCache().
 */
#include "services/AdsConfig.h"

#include "data/JsonFields.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace services {

namespace {

std::optional<AdsConfig>& cache() {
    static std::optional<AdsConfig> config;
    return config;
}

}  // namespace

std::optional<AdsConfig> AdsConfigLoader::Parse(const std::string& text, std::string* error) {
    std::string problem;
    std::optional<AdsConfig> config;
    if (auto root = engine::parseJson(text, &problem))
        config = data::tryRecordFromJson<AdsConfig>(*root, problem);
    else
        problem = "not valid JSON (" + problem + ")";
    // The caller's error text is written only on failure; on success it keeps its old content.
    if (!config && error)
        *error = problem;
    return config;
}

std::string AdsConfigLoader::CheckResource() {
    std::string problem;
    auto text = engine::readRequiredResource(kResourcePath, problem);
    // Whichever step fails, the read or the parse, leaves its reason in problem.
    if (text && Parse(*text, &problem))
        return {};
    return std::string(kResourcePath) + ": " + problem;
}

void AdsConfigLoader::KeepOneUnitPerPlace(std::vector<AdsPlace>& places, bool pickRandom) {
    for (auto& place : places) {
        if (place.unitIds.size() < 2)
            continue;
        std::size_t pick = 0;
        if (pickRandom)
            pick = static_cast<std::size_t>(
                engine::random().range(0, static_cast<int>(place.unitIds.size()) - 1));
        // The braced list copies the chosen id before the assignment replaces the old ids.
        place.unitIds = {place.unitIds[pick]};
    }
}

const AdsConfig* AdsConfigLoader::GetAdsConfig(bool multipleAdUnits) {
    auto& cached = cache();
    // The pointer refers to the static record, so it must not be used after ResetCache().
    if (cached)
        return &*cached;
    auto text = engine::readResourceText(kResourcePath);
    std::string error;
    auto parsed = text ? Parse(*text, &error) : std::nullopt;
    if (!parsed) {
        // Start-up refuses a broken file; should it break later, that means
        // no ads, not a crash.
        engine::logError("ads", kResourcePath, ": ", text ? error : "cannot be read");
        return nullptr;
    }
    // Stored first and trimmed in place, so the record handed out is the trimmed one. A failed
    // load returns earlier and leaves the cache empty, which is what lets a later call try again.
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
