#pragma once
// The platform services of a run, created in the first scene; the start-up
// screen (shell::PreloadViewController) starts them in their order.
//
// createPlatformServices() adds the three managers (ads start-up, remote
// configuration, update), the six ad controllers and PlatformServices, each
// on its own object that survives scene loads; a later load of the first
// scene makes duplicates that remove themselves.

#include <memory>

#include "board/RemoteValues.h"
#include "engine/Singleton.h"
#include "sdk/DesktopAdPresenter.h"
#include "services/RemoteValuesBridge.h"

namespace engine {
class App;
}

namespace app {

// What the app itself gives the platform layer for the whole run: the
// command line's service outcomes, the desktop ads' placeholders, the
// analytics sink of the game data, the board's remote values, and focus
// changes.
class PlatformServices final : public engine::SingletonComponent<PlatformServices> {
protected:
    void onCreate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    std::unique_ptr<sdk::DesktopAdPresenter> presenter_;
    services::RemoteValuesBridge bridge_;
    bool installed_ = false;
};

void createPlatformServices(engine::App& app);

}  // namespace app
