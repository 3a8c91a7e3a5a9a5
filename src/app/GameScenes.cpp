#include "app/GameScenes.h"

#include "app/ClassList.h"
#include "app/ServiceStartup.h"
#include "board/AudioManager.h"
#include "board/Tile.h"
#include "board/view/PieceView.h"
#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "data/progress/ActivityManager.h"
#include "engine/App.h"
#include "meta/JourneyViewController.h"
#include "shell/ClassRegistry.h"
#include "shell/SceneNames.h"

namespace app {
namespace {

// Placeholder first scene until the start-up screen exists: a plain
// background, and the block skin the board needs (the shape prototypes are
// built before the first scene, by the start-up checks).
class BootBackground final : public engine::Component {
    void onCreate() override {
        app().setClearColor(engine::Color{32, 44, 84, 255});
        board::setSkinSource(
            [] { return data::TileDropGame::Instance().gameModel().skinId.get(); });
        shell::ClassRegistry::Instance().registerAll();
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
        a.createObject("ServiceStartup").addComponent<ServiceStartup>();
    });
    app.registerScene(shell::scenes::kAdventureMap, [](engine::App& a) {
        a.createObject("AdventureMap").addComponent<meta::JourneyViewController>();
    });
}

}  // namespace app
