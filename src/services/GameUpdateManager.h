#pragma once
// GameUpdateManager: offers the store's in-app update for the one version
// that remote configuration names, flexible or immediate as it chooses.
//
// The check runs once per run as a routine of the start-up screen, so it
// stops when that screen goes. A version whose flexible update the player
// cancelled is remembered (GameModel.declinedUpdateVersion) and not offered
// again. One instance lives across scenes; a duplicate destroys its own
// object. Main thread only.

#include <memory>
#include <optional>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "sdk/AppStore.h"

namespace services {

class GameUpdateManager final : public engine::SingletonComponent<GameUpdateManager> {
public:
    static GameUpdateManager* Instance() { return instance(); }

    // The check; start it on the caller's own runner.
    engine::Routine CheckForUpdate();
    engine::Routine RunFlexibleUpdate(sdk::UpdateOptions options);
    engine::Routine RunImmediateUpdate(sdk::UpdateOptions options);

    const std::optional<sdk::UpdateInfo>& UpdateInfo() const { return updateInfo_; }

protected:
    void onCreate() override { claimSingleton(); }

private:
    sdk::AppUpdateClient* updateClient_ = nullptr;
    std::optional<sdk::UpdateInfo> updateInfo_;
};

}  // namespace services
