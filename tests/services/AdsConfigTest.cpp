/*
 * Checks how the advertising configuration is parsed, trimmed, cached and verified at start-up.
 * Parse turns text into a configuration or refuses it with an error, KeepOneUnitPerPlace cuts each
 * place down to one unit id, and GetAdsConfig hands out a cached result. That cache outlives a
 * single call, so a test that changes the resource directory has to reset it before loading again.
 * CheckResource reports problems as text, where an empty string means that none were found.
 */
#include "services/AdsConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "ServicesTestEnv.h"
#include "engine/Files.h"

namespace services::test {
namespace {

using AdsConfigTest = ServicesTest;

// Covers both modes of the trimming, which edits the list in place. Without the random choice, A,
// B, C becomes A. A place with no units stays empty and is not removed, so the indexes of its
// neighbours do not move.
TEST_F(AdsConfigTest, KeepsTheFirstUnitOrARandomOne) {
    std::vector<AdsPlace> first = {{"p", {"A", "B", "C"}}, {"empty", {}}, {"one", {"X"}}};
    AdsConfigLoader::KeepOneUnitPerPlace(first, false);
    EXPECT_EQ(first[0].unitIds, std::vector<std::string>{"A"});
    EXPECT_TRUE(first[1].unitIds.empty());
    EXPECT_EQ(first[2].unitIds, std::vector<std::string>{"X"});
    std::set<std::string> seen;
    // One draw cannot show that the choice varies, so the list is rebuilt and trimmed 60 times. If
    // the three units are equally likely, the chance that one of them never turns up is about 3 ×
    // (2/3)^60, far below one in a billion.
    for (int i = 0; i < 60; ++i) {
        std::vector<AdsPlace> places = {{"p", {"A", "B", "C"}}};
        AdsConfigLoader::KeepOneUnitPerPlace(places, true);
        ASSERT_EQ(places[0].unitIds.size(), 1u);
        seen.insert(places[0].unitIds[0]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
}

TEST_F(AdsConfigTest, ShippedConfigurationLoadsOnceAndIsTrimmed) {
    const auto* config = AdsConfigLoader::GetAdsConfig(false);
    ASSERT_NE(config, nullptr);
    ASSERT_FALSE(config->banner.android.empty());
    // At most one unit, not exactly one, because a place configured without units keeps its empty
    // list.
    for (const auto* unit : {&config->appOpen, &config->banner, &config->interstitial,
                             &config->rewarded, &config->rewardInterstitial, &config->native})
        for (const auto& place : unit->android)
            EXPECT_LE(place.unitIds.size(), 1u) << place.name;
    // Compares pointers, not contents: the second call has to return the same object even though
    // it asks for the random choice.
    EXPECT_EQ(AdsConfigLoader::GetAdsConfig(true), config) << "the argument is ignored once cached";
    EXPECT_EQ(config->rewarded.android[0].unitIds[0], "test-unit/rewarded/1");
}

TEST_F(AdsConfigTest, MissingKeysLeaveEmptyListsAndUnknownKeysAreIgnored) {
    auto parsed = AdsConfigLoader::Parse(
        R"({"banner": {"android": [{"name": "x", "unitIds": ["u"]}]}, "extra": 1})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->banner.android.size(), 1u);
    EXPECT_TRUE(parsed->banner.ios.empty());
    EXPECT_TRUE(parsed->rewarded.android.empty());
    // Valid JSON is not enough, since the top level has to be an object. Absent keys are tolerated
    // and a wrong shape is not.
    EXPECT_FALSE(AdsConfigLoader::Parse("[1, 2]"));
}

TEST_F(AdsConfigTest, WrongTypesAreRefusedNamingTheField) {
    struct Case {
        const char* name;
        const char* text;
        const char* inError;
    };
    // Errors carry the full path to the bad value, with list indexes counted from zero: in ["u",
    // 2] the number is the second entry, hence unitIds[1]. Text that cannot be parsed, including a
    // number beyond the range of a double, has no path and gets the general message.
    const Case cases[] = {
        {"a list", "[1, 2]", "expected an object"},
        {"truncated", R"({"banner": {"android": [)", "not valid JSON"},
        {"number too large for a double", R"({"banner": 1e999})", "not valid JSON"},
        {"app id as a number", R"({"androidAppId": 5})", "'androidAppId': expected a text"},
        {"unit as a list", R"({"banner": []})", "'banner': expected an object"},
        {"places as an object", R"({"rewarded": {"android": {}}})", "'rewarded.android'"},
        {"place name as a number", R"({"native": {"ios": [{"name": 1}]}})", "'native.ios[0].name'"},
        {"unit ids as a text", R"({"appOpen": {"android": [{"unitIds": "u"}]}})",
         "'appOpen.android[0].unitIds'"},
        {"a unit id as a number",
         R"({"interstitial": {"android": [{"name": "x", "unitIds": ["u", 2]}]}})",
         "'interstitial.android[0].unitIds[1]'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AdsConfigLoader::Parse(c.text, &error));
        EXPECT_NE(error.find(c.inError), std::string::npos) << error;
    }
}

TEST_F(AdsConfigTest, StartUpCheckNamesAMissingEmptyOrBrokenFile) {
    // Has to run before the resource directory is redirected below, while the shipped file is
    // still the one being read.
    EXPECT_EQ(AdsConfigLoader::CheckResource(), "") << "the shipped file is sound";
    const auto previous = engine::resDir();
    const auto dir = std::filesystem::path(testing::TempDir()) /
                     ("tiledrop-adsconfig-" + std::to_string(::getpid()));
    // The output stream below creates a file but not its parent directory, so tables has to exist
    // first.
    std::filesystem::create_directories(dir / "tables");
    engine::setResDir(dir);
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* inError;
    };
    const Case cases[] = {{"missing", std::nullopt, "no such file"},
                          {"empty", "", "the file is empty"},
                          {"wrong type", R"({"banner": 3})", "'banner'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error, so the first case passes through here too
        // and starts without a file.
        std::filesystem::remove(dir / AdsConfigLoader::kResourcePath);
        if (c.text)
            std::ofstream(dir / AdsConfigLoader::kResourcePath) << *c.text;
        const std::string error = AdsConfigLoader::CheckResource();
        EXPECT_NE(error.find("tables/AdsConfig.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.inError), std::string::npos) << error;
        // Without the reset, a configuration cached earlier could be returned and hide the broken
        // file.
        AdsConfigLoader::ResetCache();
        EXPECT_EQ(AdsConfigLoader::GetAdsConfig(false), nullptr);
    }
    // The directory is global to the process, so the old value goes back for later tests. The loop
    // uses EXPECT checks, which do not leave the test early, so a failed case still gets here.
    engine::setResDir(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace services::test
