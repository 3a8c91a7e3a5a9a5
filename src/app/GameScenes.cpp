#include "app/GameScenes.h"

#include "app/ClassList.h"
#include "app/PlatformServices.h"
#include "app/PlayScenes.h"
#include "board/AudioManager.h"
#include "data/progress/ActivityManager.h"
#include "engine/App.h"
#include "meta/JourneyViewController.h"
#include "meta/MainViewController.h"
#include "shell/PreloadViewController.h"
#include "shell/SceneNames.h"

namespace app {

const char* const kFirstScene = shell::scenes::kStartup;

void registerGameScenes(engine::App& app) {
    fillClassRegistry();
    app.registerScene(shell::scenes::kStartup, [](engine::App& a) {
        a.setClearColor(engine::Color{32, 44, 84, 255});
        a.createObject("PreloadViewController").addComponent<shell::PreloadViewController>();
        // Every sound and vibration of the game goes through this one manager.
        a.createObject("AudioManager").addComponent<board::AudioManager>();
        // The refresh ticker lives from the first screen on, across scenes.
        a.createObject("ActivityManager").addComponent<data::ActivityManager>();
        createPlatformServices(a);
    });
    // The Challenge screen is not built yet: an empty scene, so the start-up
    // can still leave for it.
    app.registerScene(shell::scenes::kChallengePlay, [](engine::App&) {});
    app.registerScene(shell::scenes::kHome, [](engine::App& a) {
        a.createObject("MainViewController").addComponent<meta::MainViewController>();
    });
    app.registerScene(shell::scenes::kAdventureMap, [](engine::App& a) {
        a.createObject("AdventureMap").addComponent<meta::JourneyViewController>();
    });
    registerPlayScenes(app);
}

}  // namespace app
