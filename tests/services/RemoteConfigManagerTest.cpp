/*
 * Checks how remote values move from the built-in defaults to the getters and into the game model.
 * InitRemoteConfig hands the defaults to the client, then starts listening and fetches once; a
 * successful fetch leads to an activation, and that activation copies some values into the model.
 * The tests answer each step by hand and call deliver() after it, so they can look at the state in
 * between. Readiness, and with it the switch from built-in values to the client's, is static and
 * is reset by the fixture.
 */
#include "services/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "services/RemoteValuesBridge.h"

namespace services::test {
namespace {

using RC = RemoteConfigManager;

class RemoteConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        manager = &create<RemoteConfigManager>("remote");
    }
    RemoteConfigManager* manager = nullptr;
};

TEST_F(RemoteConfigTest, BuiltInDefaultsBeforeTheClientIsReady) {
    EXPECT_EQ(RC::DefaultValues().size(), 22u);
    EXPECT_EQ(RC::GetConfigInt(RC::KSpawnShapeHelperScore), 5000);
    EXPECT_EQ(RC::GetConfigInt(RC::KInterstitialRounds), 6);
    EXPECT_EQ(RC::GetConfigInt("not a key"), 0);
    EXPECT_EQ(RC::GetConfigString(RC::KCheckConnectCountries), "");
    remote.active[RC::KSpawnShapeHelperScore] = std::int64_t(1);
    EXPECT_EQ(RC::GetConfigInt(RC::KSpawnShapeHelperScore), 5000) << "client not asked yet";
}

TEST_F(RemoteConfigTest, ReadyAfterTheDefaultsThenOneFetch) {
    int ready = 0;
    manager->InitRemoteConfig([&] { ++ready; });
    ASSERT_EQ(remote.pendingDefaults.size(), 1u);
    EXPECT_EQ(remote.pendingDefaults[0].first.size(), 22u);
    EXPECT_FALSE(RC::Initialized());
    remote.completeSetDefaults();
    deliver();
    EXPECT_TRUE(RC::Initialized());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(remote.calls, (std::vector<std::string>{"setDefaults", "listen", "fetch"}));
}

// The fetch answer changes nothing in the model; the copy from 2 to 5 happens when the activation
// is answered.
TEST_F(RemoteConfigTest, GameModelCopiesWaitForTheActivation) {
    model.appOpenAdDays.set(2);
    remote.server = {{RC::KAppOpenAdDays, std::int64_t(5)},
                     {RC::KCheckConnect, std::int64_t(1)},
                     {RC::KCheckConnectCountries, std::string("DE,FR")},
                     {RC::KUseMultipleAdUnit, std::int64_t(1)},
                     {RC::KSpawnShapeHelperScore, std::int64_t(7000)}};
    manager->InitRemoteConfig(nullptr);
    remote.completeSetDefaults();
    deliver();
    remote.completeFetch();
    deliver();
    EXPECT_EQ(model.appOpenAdDays.get(), 2) << "not before the activation";
    remote.completeActivate();
    deliver();
    EXPECT_EQ(model.appOpenAdDays.get(), 5);
    EXPECT_EQ(model.checkConnect.get(), 1);
    EXPECT_EQ(model.checkConnectCountries.get(), "DE,FR");
    EXPECT_EQ(model.useMultipleAdUnit.get(), 1);
    EXPECT_EQ(RC::GetConfigInt(RC::KSpawnShapeHelperScore), 7000);
    board::IRemoteValues&& bridge = RemoteValuesBridge();
    // The bridge looks a value up by name and returns the caller's fallback for a name it does not
    // know, here 42.
    EXPECT_EQ(bridge.GetRemoteInt("KSpawnShapeHelperScore", 5000), 7000);
    EXPECT_EQ(bridge.GetRemoteInt("KUnknown", 42), 42);
}

// A fetch can fail in two ways: the task itself faults, or it completes with a status other than
// success. Either one must stop before activation, so the server's 9 does not replace the model's
// 2.
TEST_F(RemoteConfigTest, FailedFetchActivatesAndCopiesNothing) {
    struct Case {
        const char* name;
        sdk::TaskOutcome outcome;
        sdk::FetchStatus status;
    };
    const Case cases[] = {
        {"task faulted", sdk::TaskOutcome::faulted("offline"), sdk::FetchStatus::Failure},
        {"status not success", sdk::TaskOutcome::completed(), sdk::FetchStatus::Throttled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the initialized state so that the same manager can go through its setup again for
        // this row.
        RC::ResetState();
        remote.calls.clear();
        remote.server = {{RC::KAppOpenAdDays, std::int64_t(9)}};
        manager->InitRemoteConfig(nullptr);
        remote.completeSetDefaults();
        deliver();
        remote.completeFetch(c.outcome, c.status);
        deliver();
        EXPECT_TRUE(remote.pendingActivations.empty());
        EXPECT_EQ(model.appOpenAdDays.get(), 2);
    }
}

// A failure to set the defaults on the client still counts as ready, since the getters can answer
// from the built-in table.
TEST_F(RemoteConfigTest, FailedDefaultsStillAnswerTheBuiltIns) {
    manager->InitRemoteConfig(nullptr);
    remote.completeSetDefaults(sdk::TaskOutcome::faulted("disk full"));
    deliver();
    EXPECT_TRUE(RC::Initialized());
    EXPECT_EQ(RC::GetConfigInt(RC::KBannerAdReloadTimes), 10);
    EXPECT_EQ(RC::GetConfigInt(RC::KAppOpenAdDays), 2);
}

// The first fetch is left unanswered, so the activation comes from the pushed update. It moves the
// getter to 4 while the model keeps 2; an update carrying an error asks for no activation.
TEST_F(RemoteConfigTest, RealTimeUpdatesChangeTheGettersButNotTheCopies) {
    manager->InitRemoteConfig(nullptr);
    remote.completeSetDefaults();
    deliver();
    remote.fetched = {{RC::KAppOpenAdDays, std::int64_t(4)}};
    remote.pushUpdate({{RC::KAppOpenAdDays}, std::nullopt});
    deliver();
    remote.completeActivate();
    deliver();
    EXPECT_EQ(RC::GetConfigInt(RC::KAppOpenAdDays), 4);
    EXPECT_EQ(model.appOpenAdDays.get(), 2);
    remote.pushUpdate({{}, std::string("stream closed")});
    deliver();
    EXPECT_TRUE(remote.pendingActivations.empty());
}

TEST_F(RemoteConfigTest, DuplicateKeepsTheLiveListener) {
    manager->InitRemoteConfig(nullptr);
    remote.completeSetDefaults();
    deliver();
    auto& duplicate = create<RemoteConfigManager>("remote2");
    EXPECT_EQ(RC::Instance(), manager);
    app->step();  // the duplicate's object goes at the end of the frame
    (void)duplicate;
    // Destroying the duplicate must not remove the listener the first manager registered.
    EXPECT_EQ(remote.listenerCount(), 1u);
    manager->gameObject().destroy();
    app->step();
    EXPECT_EQ(remote.listenerCount(), 0u) << "a destroyed manager stops listening";
}

TEST_F(RemoteConfigTest, ValuesAreCutTo32Bits) {
    // 0x100000005 is 2^32 + 5, so keeping the low 32 bits leaves 5.
    remote.active = {{RC::KCollapsibleAdTimeout, std::int64_t(0x1'0000'0005)}};
    manager->InitRemoteConfig(nullptr);
    remote.completeSetDefaults();
    deliver();
    EXPECT_EQ(RC::GetConfigInt(RC::KCollapsibleAdTimeout), 5);
}

}  // namespace
}  // namespace services::test
