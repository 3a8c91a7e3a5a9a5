/*
 * Runs the update check as a routine against a scripted app store. CheckForUpdate first reads the
 * target version and priority from the remote values, then asks the store for information, and
 * depending on the answer starts an update, completes a downloaded one or does nothing. The
 * routine advances only when the runner ticks, so the tests answer a store request and then run
 * some frames before looking at the outcome. A declined version is kept in the model and
 * suppresses later prompts for that version.
 */
#include "services/GameUpdateManager.h"

#include <gtest/gtest.h>

#include "ServicesTestEnv.h"
#include "engine/Routine.h"

namespace services::test {
namespace {

class UpdateTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        manager = &create<GameUpdateManager>("update");
    }
    // Remote values as the client holds them once initialised.
    void remoteValues(int target, int priority) {
        // The values have to be in place before the manager initialises, and the delivery at the
        // end lets the initialisation finish before a check reads them.
        remote.active = {{RemoteConfigManager::KUpdateVersionCode, std::int64_t(target)},
                         {RemoteConfigManager::KUpdatePriority, std::int64_t(priority)}};
        create<RemoteConfigManager>("remote").InitRemoteConfig(nullptr);
        remote.completeSetDefaults();
        deliver();
    }
    // A few frames instead of one, so that a routine with several waiting points in a row can move
    // past them.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i)
            runner.tick(1.0 / 60);
    }
    // By default the offer is available and allows both update types, so a case changes just the
    // field it is about.
    static sdk::UpdateInfo offer(int code, sdk::InstallStatus status = sdk::InstallStatus::Unknown,
                                 std::vector<sdk::UpdateType> allowed = {
                                     sdk::UpdateType::Flexible, sdk::UpdateType::Immediate}) {
        sdk::UpdateInfo info;
        info.availableVersionCode = code;
        info.availability = sdk::UpdateAvailability::Available;
        info.installStatus = status;
        info.allowedTypes = std::move(allowed);
        return info;
    }

    GameUpdateManager* manager = nullptr;
    engine::RoutineRunner runner;
};

TEST_F(UpdateTest, CheckBranches) {
    // NoRequest means that the store was never asked, whereas NoPrompt means that it was asked and
    // its answer led to nothing. The difference matters because only the second has a request to
    // answer.
    enum class Outcome { NoRequest, NoPrompt, Flexible, Immediate, Complete, Declined };
    struct Case {
        const char* name;
        int target, priority;
        sdk::UpdateInfo info;
        int declined;
        Outcome outcome;
    };
    using S = sdk::InstallStatus;
    // Priority 1 asks for a flexible update, 2 for an immediate one, and 0 or 3 for none, though 3
    // still queries the store. The offered code has to equal the target, so 121 against 120 is
    // skipped. In the last row the version was declined, and that wins even over a finished
    // download.
    const Case cases[] = {
        {"defaults: no store request", 0, 0, offer(121), 0, Outcome::NoRequest},
        {"target set, priority 0", 121, 0, offer(121), 0, Outcome::NoRequest},
        {"codes differ", 120, 1, offer(121), 0, Outcome::NoPrompt},
        {"priority 3", 121, 3, offer(121), 0, Outcome::NoPrompt},
        {"flexible", 121, 1, offer(121), 0, Outcome::Flexible},
        {"flexible not allowed", 121, 1, offer(121, S::Unknown, {sdk::UpdateType::Immediate}), 0,
         Outcome::NoPrompt},
        {"immediate", 121, 2, offer(121), 0, Outcome::Immediate},
        {"downloaded earlier", 121, 1, offer(121, S::Downloaded), 0, Outcome::Complete},
        {"cancelled earlier", 121, 1, offer(121, S::Canceled), 0, Outcome::Declined},
        {"declined version, even downloaded", 121, 1, offer(121, S::Downloaded), 121,
         Outcome::NoPrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store drops the requests and updates recorded for the previous case, so the counts
        // below start from zero.
        store = sdk::ScriptedAppStore();
        RemoteConfigManager::ResetState();
        remoteValues(c.target, c.priority);
        model.declinedUpdateVersion.set(c.declined);
        runner.start(manager->CheckForUpdate());
        frames();
        if (c.outcome == Outcome::NoRequest) {
            EXPECT_TRUE(store.infoRequests.empty());
            continue;
        }
        ASSERT_EQ(store.infoRequests.size(), 1u);
        store.infoRequests[0]->succeed(c.info);
        frames();
        switch (c.outcome) {
            case Outcome::NoPrompt:
                EXPECT_TRUE(store.startedUpdates.empty());
                EXPECT_TRUE(store.completions.empty());
                break;
            case Outcome::Flexible:
            case Outcome::Immediate:
                ASSERT_EQ(store.startedUpdates.size(), 1u);
                EXPECT_EQ(store.startedUpdates[0].type, c.outcome == Outcome::Flexible
                                                            ? sdk::UpdateType::Flexible
                                                            : sdk::UpdateType::Immediate);
                // The update must not be allowed to delete asset packs to make room.
                EXPECT_FALSE(store.startedUpdates[0].allowAssetPackDeletion);
                break;
            case Outcome::Complete:
                EXPECT_EQ(store.completions.size(), 1u);
                break;
            case Outcome::Declined:
                // The case started with 0 stored, so 121 can only have been written by the check
                // itself.
                EXPECT_EQ(model.declinedUpdateVersion.get(), 121);
                break;
            case Outcome::NoRequest:
                break;
        }
        // A routine that started an update is still waiting for its result. Left running, it would
        // go on ticking during the next case.
        runner.stopAll();
    }
}

// Follows a flexible update past its start. Cancelling stores 121 as declined and completes
// nothing; a finished download leaves 0 stored and asks the store once to install it.
TEST_F(UpdateTest, CancelledFlexibleUpdateIsRememberedAndADownloadedOneInstalled) {
    for (auto status : {sdk::InstallStatus::Canceled, sdk::InstallStatus::Downloaded}) {
        SCOPED_TRACE(sdk::installStatusName(status));
        store = sdk::ScriptedAppStore();
        model.declinedUpdateVersion.set(0);
        RemoteConfigManager::ResetState();
        remoteValues(121, 1);
        runner.start(manager->CheckForUpdate());
        frames();
        store.infoRequests[0]->succeed(offer(121));
        frames();
        ASSERT_EQ(store.updateRequests.size(), 1u);
        // Nothing reacts at the moment of assignment. The waiting routine notices both fields when
        // the frames below resume it.
        store.updateRequests[0]->status = status;
        store.updateRequests[0]->done = true;
        frames();
        bool cancelled = status == sdk::InstallStatus::Canceled;
        EXPECT_EQ(model.declinedUpdateVersion.get(), cancelled ? 121 : 0);
        EXPECT_EQ(store.completions.size(), cancelled ? 0u : 1u);
        runner.stopAll();
    }
}

// The error code from the store ends up in the log, and the check ends without starting an update.
TEST_F(UpdateTest, FailedInformationRequestOnlyWarns) {
    remoteValues(121, 1);
    runner.start(manager->CheckForUpdate());
    frames();
    store.infoRequests[0]->fail(7);
    frames();
    EXPECT_TRUE(store.startedUpdates.empty());
    EXPECT_TRUE(logged("code 7"));
}

TEST_F(UpdateTest, StoppedCheckNoLongerWaits) {
    remoteValues(121, 1);
    auto handle = runner.start(manager->CheckForUpdate());
    frames();
    // Stopping comes before the answer, so a valid offer that would normally start a flexible
    // update finds no routine left to act on it.
    runner.stopAll();
    store.infoRequests[0]->succeed(offer(121));
    frames();
    EXPECT_TRUE(store.startedUpdates.empty());
}

}  // namespace
}  // namespace services::test
