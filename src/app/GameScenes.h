#pragma once
// The game's scenes, registered with the app at start-up.

namespace engine {
class App;
}

namespace app {

// The name of the scene the game starts in.
extern const char* const kFirstScene;

// Registers every scene of the game with `app`.
void registerGameScenes(engine::App& app);

}  // namespace app
