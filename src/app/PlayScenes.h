#pragma once
// The play screens' scenes.

namespace engine {
class App;
}

namespace app {

// Registers the play scenes that exist (replacing any empty stand-in of the
// same name).
void registerPlayScenes(engine::App& app);

}  // namespace app
