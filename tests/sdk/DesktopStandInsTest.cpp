#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "sdk/DesktopAds.h"
#include "sdk/DesktopClients.h"
#include "sdk/DesktopConsent.h"
#include "sdk/DesktopSettings.h"
#include "sdk/ScriptedAds.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tiledrop-desktop-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousClock = engine::installClock(&clock);
    }
    void TearDown() override {
        scripted::deliver();
        engine::installClock(previousClock);
        fs::remove_all(dir);
    }
    void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path dir;
    engine::ManualClock clock{1'700'000'000'000};
    engine::Clock* previousClock = nullptr;
    DesktopSettings settings;
};

TEST_F(DesktopTest, SettingsFlattenTheFileAndOverridesWin) {
    write(dir / "s.json",
          R"({"consent": {"region": "required", "answer": "accept"}, "ads": {"paidMicros": 5}})");
    settings.loadFile(dir / "s.json");
    EXPECT_EQ(settings.getString("consent.region", ""), "required");
    EXPECT_EQ(settings.getInt("ads.paidMicros", 0), 5);
    settings.applyOverrides("consent.answer=refuse;bad;ads.start=false");
    EXPECT_EQ(settings.getString("consent.answer", ""), "refuse");
    EXPECT_FALSE(settings.getBool("ads.start", true));
    EXPECT_FALSE(settings.applyOverride("=x"));
    EXPECT_EQ(settings.getInt("missing", 7), 7);
}

TEST_F(DesktopTest, RemoteConfigKeepsFetchedAndActiveValuesAcrossARestart) {
    write(dir / "server.json",
          R"({"spawn_shape_helper_score": 7000, "check_connect_countries": "DE"})");
    {
        DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
        client.setDefaults({{"spawn_shape_helper_score", std::int64_t(5000)}}, nullptr);
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 5000);
        client.fetch(nullptr);
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 5000)
            << "fetched values wait for the activation";
        client.activate(nullptr);
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 7000);
        EXPECT_EQ(client.info().lastFetchStatus, FetchStatus::Success);
        EXPECT_EQ(client.info().fetchTimeMs, clock.nowMs());
    }
    DesktopRemoteConfig restarted(settings, dir / "server.json", dir / "state.json");
    EXPECT_EQ(configAsInt(*restarted.value("spawn_shape_helper_score")), 7000);
    EXPECT_EQ(configAsString(*restarted.value("check_connect_countries")), "DE");
    EXPECT_FALSE(restarted.value("unknown"));
}

TEST_F(DesktopTest, RemoteConfigFetchFailureKeepsTheActiveValues) {
    settings.set("remoteConfig.fetch", "fail");
    DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
    bool ok = true;
    client.fetch([&](const TaskOutcome& t) { ok = t.ok(); });
    scripted::deliver();
    EXPECT_FALSE(ok);
    EXPECT_EQ(client.info().lastFetchStatus, FetchStatus::Failure);
}

TEST_F(DesktopTest, ConsentAnswersFromTheSettingsAndStoresTheChoice) {
    struct Case {
        const char* region;
        const char* answer;
        bool canRequest;
        std::string purposes;
    };
    const Case cases[] = {
        {"none", "refuse", true, ""},
        {"required", "accept", true, "11111111111"},
        {"required", "refuse", false, "00000000000"},
        {"optout", "accept", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + "/" + c.answer);
        engine::Prefs store;
        settings.set("consent.region", c.region);
        settings.set("consent.answer", c.answer);
        DesktopConsent consent(settings, store);
        consent.requestConsentInfoUpdate({}, nullptr);
        consent.loadAndShowConsentFormIfRequired(nullptr);
        scripted::deliver();
        EXPECT_EQ(consent.canRequestAds(), c.canRequest);
        EXPECT_EQ(store.getString(kPurposeConsentsKey, ""), c.purposes);
        bool optOut = consent.privacyOptionsRequirement() == PrivacyOptionsRequirement::Required &&
                      consent.consentStatus() == ConsentStatus::NotRequired;
        EXPECT_EQ(optOut, std::string(c.region) == "optout");
    }
}

TEST_F(DesktopTest, ConsentIsKeptUntilReset) {
    engine::Prefs store;
    settings.set("consent.region", "required");
    settings.set("consent.answer", "accept");
    {
        DesktopConsent first(settings, store);
        first.requestConsentInfoUpdate({}, nullptr);
        first.loadAndShowConsentFormIfRequired(nullptr);
    }
    DesktopConsent next(settings, store);
    next.requestConsentInfoUpdate({}, nullptr);
    EXPECT_TRUE(next.canRequestAds()) << "settled in an earlier run";
    next.reset();
    EXPECT_FALSE(next.canRequestAds());
    EXPECT_FALSE(store.has(kPurposeConsentsKey));
}

TEST_F(DesktopTest, AnalyticsWritesJsonLinesOnlyWhenCollecting) {
    DesktopAnalytics client(settings, dir / "analytics.jsonl");
    client.logEvent("dropped", {});
    client.setCollectionEnabled(true);
    client.logEvent("play_start",
                    {{"games_count", std::int64_t(3)}, {"level_name", std::string("level_7")}});
    auto text = engine::readFile(dir / "analytics.jsonl");
    ASSERT_TRUE(text);
    auto line = nlohmann::json::parse(text->substr(0, text->find('\n')));
    EXPECT_EQ(line["event"], "play_start");
    EXPECT_EQ(line["params"]["games_count"], 3);
    EXPECT_EQ(line["timeMs"], clock.nowMs());
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 1);
}

TEST_F(DesktopTest, DesktopAdsLoadShowAndReportAPaidEvent) {
    DesktopAds ads(settings);
    std::unique_ptr<FullScreenAd> held;
    ads.load(
        FullScreenKind::Rewarded, "unit", {},
        [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError>) { held = std::move(ad); });
    scripted::deliver();
    ASSERT_TRUE(held);
    int paid = 0, closed = 0, earned = 0;
    AdHandlers h;
    h.onPaid = [&](const AdValue& v) { paid += static_cast<int>(v.valueMicros); };
    h.onClosed = [&] { ++closed; };
    held->setHandlers(h);
    held->show([&](const Reward&) { ++earned; });
    scripted::deliver();
    EXPECT_EQ(paid, 2000);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(held->canShow());
}

TEST_F(DesktopTest, DestroyedDesktopAdDeliversNothing) {
    DesktopAds ads(settings);
    std::unique_ptr<FullScreenAd> held;
    ads.load(
        FullScreenKind::Interstitial, "unit", {},
        [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError>) { held = std::move(ad); });
    scripted::deliver();
    int calls = 0;
    AdHandlers h;
    h.onClosed = [&] { ++calls; };
    h.onPaid = [&](const AdValue&) { ++calls; };
    held->setHandlers(h);
    held->show();
    held.reset();
    scripted::deliver();
    EXPECT_EQ(calls, 0);
}

TEST_F(DesktopTest, DesktopLoadOutcomesFollowTheSettings) {
    for (const char* fill : {"ok", "error", "empty"}) {
        SCOPED_TRACE(fill);
        settings.set("ads.fill", fill);
        DesktopAds ads(settings);
        bool gotAd = false, gotError = false;
        ads.load(FullScreenKind::Interstitial, "unit", {},
                 [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                     gotAd = ad != nullptr;
                     gotError = e.has_value();
                 });
        scripted::deliver();
        EXPECT_EQ(gotAd, std::string(fill) == "ok");
        EXPECT_EQ(gotError, std::string(fill) == "error");
    }
}

}  // namespace
}  // namespace sdk
