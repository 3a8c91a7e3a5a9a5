/*
 * Asks the store whether the version named by remote configuration is on offer and, if so, runs a
 * flexible or an immediate update to it. CheckForUpdate obtains the client and the update
 * information; the two update routines dereference both unchecked, so they may run only after it
 * has stored them. Waits poll a request once per frame, which leaves the main thread free. A
 * cancellation seen by the check or the flexible flow goes into the game model and stops later
 * offers of that version.
 */
#include "services/GameUpdateManager.h"

#include "data/GameModel.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdk/Platform.h"
#include "services/GameAccess.h"
#include "services/RemoteConfigManager.h"

namespace services {

namespace {
constexpr const char* kTag = "update";
using RC = RemoteConfigManager;
}  // namespace

engine::Routine GameUpdateManager::CheckForUpdate() {
    if (engine::hasDevice())
        engine::logInfo(kTag, "installed version code ", engine::device().versionCode());
    int target = RC::GetConfigInt(RC::KUpdateVersionCode);
    int priority = RC::GetConfigInt(RC::KUpdatePriority);
    // A zero in either setting turns the check off before the store client is even fetched.
    if (target == 0 || priority == 0)
        co_return;

    if (!updateClient_)
        updateClient_ = &sdk::appUpdate();
    engine::logInfo(kTag, "asking the store for update information");
    auto request = updateClient_->requestUpdateInfo();
    while (!request->isDone())
        co_await engine::nextFrame();
    if (!request->succeeded()) {
        engine::logWarn(kTag, "update information failed with code ", request->errorCode());
        co_return;
    }
    updateInfo_ = *request->result();
    const auto& info = *updateInfo_;
    engine::logInfo(kTag, "store offers ", info.availableVersionCode, ", wanted ", target,
                    ", priority ", priority, ", stale for ", info.stalenessDays,
                    " days: ", info.describe());

    auto& declined = gameModel().declinedUpdateVersion;
    // Only an exact match is offered: with 120 wanted and 121 in the store the check ends here,
    // and so it does with 120 in both once 120 was declined.
    if (target != info.availableVersionCode || declined.get() == info.availableVersionCode) {
        engine::logInfo(kTag, "not offered; declined version ",
                        declined.get() == info.availableVersionCode ? "matches" : "differs");
        co_return;
    }
    // Tested before the availability, so a download that has already finished is installed
    // whatever the priority.
    if (info.installStatus == sdk::InstallStatus::Downloaded) {
        engine::logInfo(kTag, "an update is downloaded: installing");
        auto done = updateClient_->completeUpdate();
        while (!done->isDone())
            co_await engine::nextFrame();
        co_return;
    }
    if (info.installStatus == sdk::InstallStatus::Canceled) {
        engine::logInfo(kTag, "the update was cancelled: not offered again");
        declined.set(info.availableVersionCode);
        co_return;
    }
    if (info.availability != sdk::UpdateAvailability::Available)
        co_return;
    engine::logInfo(kTag, "update available");
    // The priority picks one kind with no fallback: 1 with flexible disallowed starts nothing,
    // even if immediate is allowed, and 3 matches neither branch.
    if (priority == 1 && info.isAllowed(sdk::UpdateType::Flexible)) {
        co_await RunFlexibleUpdate({sdk::UpdateType::Flexible, false});
        co_return;
    }
    if (priority == 2 && info.isAllowed(sdk::UpdateType::Immediate)) {
        co_await RunImmediateUpdate({sdk::UpdateType::Immediate, false});
        co_return;
    }
}

engine::Routine GameUpdateManager::RunFlexibleUpdate(sdk::UpdateOptions options) {
    // The copy keeps this flow on one version, because another check may replace updateInfo_ while
    // the routine is suspended.
    const auto info = *updateInfo_;
    engine::logInfo(kTag, "flexible update to ", info.availableVersionCode);
    auto request = updateClient_->startUpdate(info, options);
    while (!request->done)
        co_await engine::nextFrame();
    bool downloaded = request->status == sdk::InstallStatus::Downloaded;
    engine::logInfo(kTag, "flexible update downloaded: ", downloaded ? "yes" : "no");
    if (request->status == sdk::InstallStatus::Canceled) {
        engine::logInfo(kTag, "cancelled by the player");
        gameModel().declinedUpdateVersion.set(info.availableVersionCode);
        co_return;
    }
    if (downloaded) {
        engine::logInfo(kTag, "installing");
        auto done = updateClient_->completeUpdate();
        while (!done->isDone())
            co_await engine::nextFrame();
        engine::logInfo(kTag, "install answered code ", done->errorCode());
    }
}

// Waits for the end without reading the status, so declinedUpdateVersion stays as it was.
engine::Routine GameUpdateManager::RunImmediateUpdate(sdk::UpdateOptions options) {
    const auto info = *updateInfo_;
    engine::logInfo(kTag, "immediate update to ", info.availableVersionCode);
    auto request = updateClient_->startUpdate(info, options);
    while (!request->done)
        co_await engine::nextFrame();
}

}  // namespace services
