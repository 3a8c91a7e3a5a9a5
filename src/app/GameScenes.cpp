#include "app/GameScenes.h"

#include "app/ClassList.h"
#include "app/PlayScenes.h"
#include "app/ServiceStartup.h"
#include "board/AudioManager.h"
#include "board/ShapeCatalog.h"
#include "board/Tile.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/progress/ActivityManager.h"
#include "engine/App.h"
#include "shell/ClassRegistry.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

// Placeholder first scene until the start-up screen exists: a plain
// background, the shape prototypes and block skin the board needs, then the
// furthest screen there is.
class BootBackground final : public engine::Component {
    void onCreate() override {
        app().setClearColor(engine::Color{32, 44, 84, 255});
        board::setSkinSource(
            [] { return data::TileDropGame::Instance().gameModel().skinId.get(); });
        board::ShapeCatalog::Instance().BuildCatalog();
        shell::ClassRegistry::Instance().registerAll();
        app().loadScene(shell::scenes::kClassicPlay);
    }
};

}  // namespace

const char* const kFirstScene = "Boot";

void registerGameScenes(engine::App& app) {
    fillClassRegistry();
    app.registerScene(kFirstScene, [](engine::App& a) {
        a.createObject("Boot").addComponent<BootBackground>();
        // Every sound and vibration of the game goes through this one manager.
        a.createObject("AudioManager").addComponent<board::AudioManager>();
        // The refresh ticker lives from the first screen on, across scenes.
        a.createObject("ActivityManager").addComponent<data::ActivityManager>();
        // The platform services, started as the start-up screen will start them.
        createPlatformServices(a);
        // Its chain runs on after the boot scene has left.
        auto& startup = a.createObject("ServiceStartup");
        startup.setSurvivesSceneLoads(true);
        startup.addComponent<ServiceStartup>();
    });
    registerPlayScenes(app);
}

}  // namespace app
