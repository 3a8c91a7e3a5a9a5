#include "app/GameScenes.h"

#include "app/ServiceStartup.h"
#include "data/progress/ActivityManager.h"
#include "engine/App.h"

namespace app {
namespace {

// Placeholder first scene until the start-up screen exists: a plain background.
class BootBackground final : public engine::Component {
    void onCreate() override { app().setClearColor(engine::Color{32, 44, 84, 255}); }
};

}  // namespace

const char* const kFirstScene = "Boot";

void registerGameScenes(engine::App& app) {
    app.registerScene(kFirstScene, [](engine::App& a) {
        a.createObject("Boot").addComponent<BootBackground>();
        // The refresh ticker lives from the first screen on, across scenes.
        a.createObject("ActivityManager").addComponent<data::ActivityManager>();
        // The platform services, started as the start-up screen will start them.
        createPlatformServices(a);
        a.createObject("ServiceStartup").addComponent<ServiceStartup>();
    });
}

}  // namespace app
