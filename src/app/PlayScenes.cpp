/*
 * Registers the builders of the three play scenes; each sets the same clear colour and creates one
 * object with that mode's view controller. Nothing is built here, as the lambdas run when their
 * scene loads.
 */
#include "app/PlayScenes.h"

#include "engine/App.h"
#include "play/ChallengePlayViewController.h"
#include "play/ClassicPlayViewController.h"
#include "play/JourneyPlayViewController.h"
#include "shell/SceneNames.h"

namespace app {

void registerPlayScenes(engine::App& app) {
    app.registerScene(shell::scenes::kClassicPlay, [](engine::App& a) {
        a.setClearColor(engine::Color{30, 42, 82, 255});
        a.createObject("ClassicPlayViewController").addComponent<play::ClassicPlayViewController>();
    });
    // registerGameScenes() registers an empty scene under this name first, so this call must come
    // later to replace it.
    app.registerScene(shell::scenes::kChallengePlay, [](engine::App& a) {
        a.setClearColor(engine::Color{30, 42, 82, 255});
        a.createObject("ChallengePlayViewController")
            .addComponent<play::ChallengePlayViewController>();
    });
    app.registerScene(shell::scenes::kAdventurePlay, [](engine::App& a) {
        a.setClearColor(engine::Color{30, 42, 82, 255});
        a.createObject("JourneyPlayViewController").addComponent<play::JourneyPlayViewController>();
    });
}

}  // namespace app
