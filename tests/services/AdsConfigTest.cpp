#include "services/AdsConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "ServicesTestEnv.h"

namespace services::test {
namespace {

using AdsConfigTest = ServicesTest;

TEST_F(AdsConfigTest, KeepsTheFirstUnitOrARandomOne) {
    std::vector<AdsPlace> first = {{"p", {"A", "B", "C"}}, {"empty", {}}, {"one", {"X"}}};
    AdsConfigLoader::KeepOneUnitPerPlace(first, false);
    EXPECT_EQ(first[0].unitIds, std::vector<std::string>{"A"});
    EXPECT_TRUE(first[1].unitIds.empty());
    EXPECT_EQ(first[2].unitIds, std::vector<std::string>{"X"});
    std::set<std::string> seen;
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
    for (const auto* unit : {&config->appOpen, &config->banner, &config->interstitial,
                             &config->rewarded, &config->rewardInterstitial, &config->native})
        for (const auto& place : unit->android)
            EXPECT_LE(place.unitIds.size(), 1u) << place.name;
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
    EXPECT_FALSE(AdsConfigLoader::Parse("[1, 2]"));
}

}  // namespace
}  // namespace services::test
