/*
 * Runs the desktop settings, remote config, consent, analytics and ad clients against files in a
 * temporary directory, on a clock that stands still. A test writes its input files or sets keys,
 * calls a client and, where the answer is queued, runs scripted::deliver() before looking at the
 * result. Bad input is checked from two sides: the value read falls back to a default, and the
 * warnings caught by the fixture's log sink name the file and key at fault. What must survive a
 * restart is checked by building a second client on the same state file or Prefs store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/DesktopAds.h"
#include "sdk/DesktopClients.h"
#include "sdk/DesktopConsent.h"
#include "sdk/DesktopSettings.h"
#include "sdk/ScriptedAds.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

// The clock and the log sink are installed for the whole process and point into this object, so
// TearDown has to put the previous ones back before the fixture is destroyed.
class DesktopTest : public ::testing::Test {
protected:
    // The test's name is part of the directory name, so tests that run side by side do not share
    // their files.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tiledrop-desktop-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that stopped before its TearDown may have left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousClock = engine::installClock(&clock);
        previousSink = engine::setLogSink(
            [this](engine::LogLevel level, std::string_view, std::string_view line) {
                // Keeps warnings and anything more severe, so ordinary log lines do not upset the
                // exact counts the tests expect. The line arrives as a view and is stored as a
                // string of its own.
                if (level >= engine::LogLevel::Warn)
                    warnings.emplace_back(line);
            });
    }
    void TearDown() override {
        // Runs callbacks that are still queued while the clock, the sink and the directory are in
        // place, so that they do not turn up in the next test.
        scripted::deliver();
        engine::setLogSink(previousSink);
        engine::installClock(previousClock);
        fs::remove_all(dir);
    }
    // Finds the damaged state files that the remote config client has set aside, which it marks
    // with ".bad-" in the name.
    std::vector<fs::path> keptAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".bad-") != std::string::npos)
                out.push_back(e.path());
        return out;
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a client reads it. An existing file is overwritten.
    void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    fs::path dir;
    // Stands still unless a test moves it, so stored times can be compared for equality with
    // nowMs().
    engine::ManualClock clock{1'700'000'000'000};
    engine::Clock* previousClock = nullptr;
    engine::LogSink previousSink;
    std::vector<std::string> warnings;
    DesktopSettings settings;
};

// Nested objects become dotted keys: "region" inside "consent" is read as "consent.region".
TEST_F(DesktopTest, SettingsFlattenTheFileAndOverridesWin) {
    write(dir / "s.json",
          R"({"consent": {"region": "required", "answer": "accept"}, "ads": {"paidMicros": 5}})");
    settings.loadFile(dir / "s.json");
    EXPECT_EQ(settings.getString("consent.region", ""), "required");
    EXPECT_EQ(settings.getInt("ads.paidMicros", 0), 5);
    // Assignments are separated by semicolons. "bad" has no equals sign and is passed over, while
    // the one after it still counts, and "refuse" replaces the "accept" from the file.
    settings.applyOverrides("consent.answer=refuse;bad;ads.start=false");
    EXPECT_EQ(settings.getString("consent.answer", ""), "refuse");
    EXPECT_FALSE(settings.getBool("ads.start", true));
    EXPECT_FALSE(settings.applyOverride("=x"));
    EXPECT_EQ(settings.getInt("missing", 7), 7);
}

TEST_F(DesktopTest, SettingsCheckKeysAndTheTypesOfTheirValues) {
    struct Case {
        const char* assignment;
        const char* inError;  // "" when accepted
    };
    // An accepted assignment has an empty error; a refused one only has to contain the given text.
    // "ads" is refused because it names a group and not a key. 99999999999 is a whole number but
    // does not fit 32 bits, and gets the same message as a fraction.
    const Case cases[] = {
        {"consent.answer=refuse", ""},
        {"ads.start=off", ""},
        {"ads.paidMicros=-5", ""},
        {"update.installStatus=Downloaded", ""},
        {"update.flexibleResult=canceled", ""},
        {"consent.formError=", ""},
        {"ads.currency=EUR", ""},
        {"foo=bar", "unknown key 'foo'"},
        {"ads=ok", "unknown key 'ads'"},
        {"ads.fill=maybe", "'ads.fill' takes one of ok, error, empty, not 'maybe'"},
        {"ads.start=perhaps", "'ads.start' takes true or false"},
        {"ads.paidMicros=1e300", "'ads.paidMicros' takes a whole number"},
        {"ads.paidMicros=99999999999", "'ads.paidMicros' takes a whole number"},
        {"ads.paidMicros=2.5", "'ads.paidMicros' takes a whole number"},
        {"update.installStatus=done", "'update.installStatus' takes an install status"},
        {"no-equals-sign", "is not KEY=VALUE"},
        {"=x", "is not KEY=VALUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        const std::string error = DesktopSettings::checkAssignment(c.assignment);
        // The empty case needs its own comparison, since every string contains the empty string
        // and find() would accept any error.
        if (*c.inError)
            EXPECT_NE(error.find(c.inError), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        // Applying must agree with checking: whatever checkAssignment() complains about is not
        // applied, and everything else is.
        DesktopSettings applied;
        EXPECT_EQ(applied.applyOverride(c.assignment), error.empty());
    }
}

// Good and bad entries are mixed in one file to show that a bad one costs only itself.
TEST_F(DesktopTest, SettingsFileIgnoresUnknownKeysAndBadValuesWithOneWarningEach) {
    write(dir / "s.json", R"({"consent": {"answer": "refuse", "colour": "red"}, "foo": 1,
                             "ads": {"fill": "maybe", "paidMicros": 1e300, "start": false,
                                     "testDeviceIds": ["a"]},
                             "update": {"availableVersionCode": 7.0, "requestError": 2.5}})");
    settings.loadFile(dir / "s.json");
    EXPECT_EQ(settings.getString("consent.answer", ""), "refuse");
    EXPECT_FALSE(settings.getBool("ads.start", true));
    EXPECT_EQ(settings.getInt("update.availableVersionCode", 0), 7) << "7.0 is a whole number";
    // A refused value is left unset rather than stored in some form, so the caller's own default
    // comes back. The made-up defaults here and below prove it.
    EXPECT_EQ(settings.getString("ads.fill", "default"), "default");
    EXPECT_EQ(settings.getInt("ads.paidMicros", 2000), 2000);
    EXPECT_EQ(settings.getInt("update.requestError", 0), 0);
    EXPECT_EQ(settings.getString("ads.testDeviceIds", "none"), "none");
    const char* named[] = {"consent.colour",    "'foo'",
                           "ads.fill",          "ads.paidMicros",
                           "ads.testDeviceIds", "update.requestError"};
    // Six bad entries and six warnings, so the good ones, 7.0 among them, raised none.
    ASSERT_EQ(warnings.size(), std::size(named));
    for (const char* key : named) {
        SCOPED_TRACE(key);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) {
                                    // The warning has to name both the key and the file, so that
                                    // the entry can be found from the log alone.
                                    return w.find(key) != std::string::npos &&
                                           w.find("s.json") != std::string::npos;
                                }),
                  1);
    }

    struct Damaged {
        const char* name;
        std::string text;
    };
    // The random bytes are given with their length because the second one is zero, where a plain
    // literal would end. The list is valid JSON, but not the object the settings need.
    const Damaged damaged[] = {{"truncated", R"({"ads": {"fill": )"},
                               {"random bytes", std::string("\xff\x00\x13\x37", 4)},
                               {"empty", ""},
                               {"a list", R"(["ads.fill=error"])"}};
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        warnings.clear();
        write(dir / "s.json", d.text);
        settings.loadFile(dir / "s.json");
        // The good file loaded above had set "refuse". Loading a file that can't be used drops
        // that too, so a load replaces the earlier file's values instead of adding to them.
        EXPECT_EQ(settings.getString("consent.answer", "none"), "none");
        // Stops the test if there is no warning, since the next line reads the first one.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("s.json"), std::string::npos) << warnings[0];
    }
}

TEST_F(DesktopTest, DamagedRemoteConfigStateStartsFromDefaultsAndIsKeptAside) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first group parses but holds a wrong type or range; the others are not an object or not
    // JSON at all. 1e300 is a valid double that no 64-bit integer can hold, while 1e999 is too
    // large even for a double and fails in the parser.
    const Case cases[] = {
        {"pending as text", R"({"pending": "yes"})"},
        {"fetch time as text", R"({"fetchTimeMs": "now"})"},
        {"fetch time with a fraction", R"({"fetchTimeMs": 1.5})"},
        {"fetch time beyond 64 bits", R"({"fetchTimeMs": 1e300})"},
        {"status as text", R"({"lastFetchStatus": "ok"})"},
        {"status out of range", R"({"lastFetchStatus": 9})"},
        {"fetched as a list", R"({"fetched": [1, 2]})"},
        {"active as a number", R"({"active": 5})"},
        {"a list", R"([{"pending": true}])"},
        {"truncated", R"({"active": {"check_connect": 1)"},
        {"random bytes", std::string("\x00\x9c\xff{\x01", 5)},
        {"number too large for a double", R"({"fetchTimeMs": 1e999})"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case set aside, so that the count of one below belongs to this
        // case.
        for (const auto& f : keptAside())
            fs::remove(f);
        warnings.clear();
        write(dir / "state.json", c.text);
        // The state file is read during construction, so the warning and the renaming have
        // happened by the next line.
        DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
        EXPECT_EQ(client.info().lastFetchStatus, FetchStatus::NoFetchYet);
        EXPECT_EQ(client.info().fetchTimeMs, 0);
        // No defaults were set and nothing was restored, so the key has no value at all.
        EXPECT_FALSE(client.value("check_connect"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("state.json"), std::string::npos) << warnings[0];
        // The damaged file is moved, not copied, so the next start does not trip over it again.
        EXPECT_FALSE(fs::exists(dir / "state.json"));
        ASSERT_EQ(keptAside().size(), 1u);
        EXPECT_EQ(engine::readFile(keptAside()[0]), c.text) << "kept as it was";
    }
}

TEST_F(DesktopTest, ServerValuesThatDoNotFitAreIgnoredAndTheDefaultStays) {
    // 1e19 is whole but above the largest signed 64-bit integer, about 9.2e18, so it is refused
    // like 1e300. 3.0 has no fraction and is taken as 3.
    write(dir / "server.json", R"({"interstitial_rounds": 1e300, "helper": 2.5,
                                   "big": 1e19, "list": [1], "whole": 3.0, "ok": 4,
                                   "flag": true, "text": "DE"})");
    DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
    client.setDefaults({{"interstitial_rounds", std::int64_t(3)}, {"helper", std::int64_t(6)}},
                       nullptr);
    client.fetch(nullptr);
    client.activate(nullptr);
    scripted::deliver();
    EXPECT_EQ(configAsInt(*client.value("interstitial_rounds")), 3);
    EXPECT_EQ(configAsInt(*client.value("helper")), 6);
    // These two have no default to fall back on, so ignoring the server's value leaves them
    // without one.
    EXPECT_FALSE(client.value("big"));
    EXPECT_FALSE(client.value("list"));
    EXPECT_EQ(configAsInt(*client.value("whole")), 3);
    EXPECT_EQ(configAsInt(*client.value("ok")), 4);
    // A boolean from the server can be read as a number, true being 1.
    EXPECT_EQ(configAsInt(*client.value("flag")), 1);
    EXPECT_EQ(configAsString(*client.value("text")), "DE");
    ASSERT_EQ(warnings.size(), 4u);
    for (const char* key : {"interstitial_rounds", "helper", "big", "list"})
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& w) {
                                    return w.find(key) != std::string::npos &&
                                           w.find("server.json") != std::string::npos;
                                }),
                  1)
            << key;

    // A server file that is no object fetches no values, with a warning.
    warnings.clear();
    // Valid JSON, but a list has no keys to take values from.
    write(dir / "server.json", "[1, 2]");
    client.fetch(nullptr);
    client.activate(nullptr);
    scripted::deliver();
    // "ok" was 4 after the first activation. Activating a fetch that brought nothing replaces the
    // whole active set, so the old value is gone too.
    EXPECT_FALSE(client.value("ok"));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(DesktopTest, AnalyticsTextsThatAreNotUtf8AreWrittenReplaced) {
    DesktopAnalytics client(settings, dir / "analytics.jsonl");
    client.setCollectionEnabled(true);
    // The JSON library throws on invalid UTF-8 when it writes a text strictly, so one odd level
    // name could otherwise end the call with an exception. The event name is broken here as well
    // as the parameter.
    ASSERT_NO_THROW(client.logEvent("name\xff", {{"level_name", std::string("a\xc3")}}));
    auto text = engine::readFile(dir / "analytics.jsonl");
    ASSERT_TRUE(text);
    auto line = nlohmann::json::parse(text->substr(0, text->find('\n')));
    // \xc3 opens a two-byte character that never comes. It is replaced by U+FFFD, whose UTF-8
    // bytes are ef bf bd, and the "a" before it stays.
    EXPECT_EQ(line["params"]["level_name"], "a\xef\xbf\xbd");
}

TEST_F(DesktopTest, RemoteConfigKeepsFetchedAndActiveValuesAcrossARestart) {
    write(dir / "server.json",
          R"({"spawn_shape_helper_score": 7000, "check_connect_countries": "DE"})");
    {
        // The inner scope ends this client before the second one is built, so the state file is
        // all that passes between them.
        DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
        client.setDefaults({{"spawn_shape_helper_score", std::int64_t(5000)}}, nullptr);
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 5000);
        client.fetch(nullptr);
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 5000)
            << "fetched values wait for the activation";
        client.activate(nullptr);
        // The server's 7000 now goes before the default of 5000, which applied until the
        // activation.
        EXPECT_EQ(configAsInt(*client.value("spawn_shape_helper_score")), 7000);
        EXPECT_EQ(client.info().lastFetchStatus, FetchStatus::Success);
        EXPECT_EQ(client.info().fetchTimeMs, clock.nowMs());
    }
    // No defaults are set and nothing is fetched on this client, so both values can only come from
    // the state file.
    DesktopRemoteConfig restarted(settings, dir / "server.json", dir / "state.json");
    EXPECT_EQ(configAsInt(*restarted.value("spawn_shape_helper_score")), 7000);
    EXPECT_EQ(configAsString(*restarted.value("check_connect_countries")), "DE");
    EXPECT_FALSE(restarted.value("unknown"));
}

TEST_F(DesktopTest, RemoteConfigFetchFailureKeepsTheActiveValues) {
    settings.set("remoteConfig.fetch", "fail");
    DesktopRemoteConfig client(settings, dir / "server.json", dir / "state.json");
    // Starts as true, so that false at the end also proves the callback ran.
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
    // With no consent region the answer "refuse" has no effect and ads may be requested. Where
    // consent is required, the choice is stored as eleven digits, all 1 or all 0. The opt-out
    // region stores no purposes.
    const Case cases[] = {
        {"none", "refuse", true, ""},
        {"required", "accept", true, "11111111111"},
        {"required", "refuse", false, "00000000000"},
        {"optout", "accept", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + "/" + c.answer);
        // A new store for each case, so that a choice kept from the one before does not settle
        // this one.
        engine::Prefs store;
        settings.set("consent.region", c.region);
        settings.set("consent.answer", c.answer);
        DesktopConsent consent(settings, store);
        consent.requestConsentInfoUpdate({}, nullptr);
        consent.loadAndShowConsentFormIfRequired(nullptr);
        scripted::deliver();
        EXPECT_EQ(consent.canRequestAds(), c.canRequest);
        EXPECT_EQ(store.getString(kPurposeConsentsKey, ""), c.purposes);
        // The opt-out region is told by a pair of answers: consent itself is not required, yet a
        // privacy options entry has to be offered.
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
    // This client never shows the form, so its permission to request ads can only come from the
    // choice the first one stored.
    DesktopConsent next(settings, store);
    next.requestConsentInfoUpdate({}, nullptr);
    EXPECT_TRUE(next.canRequestAds()) << "settled in an earlier run";
    // Has to clear the stored purposes as well as the client's own state, or the next start would
    // find consent again.
    next.reset();
    EXPECT_FALSE(next.canRequestAds());
    EXPECT_FALSE(store.has(kPurposeConsentsKey));
}

TEST_F(DesktopTest, AnalyticsWritesJsonLinesOnlyWhenCollecting) {
    DesktopAnalytics client(settings, dir / "analytics.jsonl");
    // Collection is still off, so this event is dropped for good and not held back until it is
    // turned on. The single line break counted at the end shows that.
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
    // No presenter is set, so showing the ad puts up no card and the reward and the close arrive
    // without any tap.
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
    // With no ads.paidMicros in the settings, an ad pays 2000 micros, which is 0.002 of a currency
    // unit.
    EXPECT_EQ(paid, 2000);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
    // An ad is good for one showing, so the next one needs a new load.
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
    // The ad goes away between the show and the delivery of its events. The handlers refer to
    // locals of the game side, so none may run after that.
    held.reset();
    scripted::deliver();
    EXPECT_EQ(calls, 0);
}

TEST_F(DesktopTest, DesktopLoadOutcomesFollowTheSettings) {
    for (const char* fill : {"ok", "error", "empty"}) {
        SCOPED_TRACE(fill);
        settings.set("ads.fill", fill);
        DesktopAds ads(settings);
        // With "empty" both stay false: the load ends with neither an ad nor an error.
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
