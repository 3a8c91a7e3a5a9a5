// tiledrop: parses the command line, opens the window (or runs headless) and
// plays the game's scenes.

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/StartupChecks.h"
#include "arch/EventBus.h"
#include "engine/App.h"
#include "engine/AppConfig.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "ui/Root.h"
#include "ui/RootFrameListener.h"

namespace {

// Delivers the events posted on the game's bus during the frame.
class PostedEventFlusher final : public engine::FrameListener {
public:
    void onEndOfFrame() override { arch::bus().flushPosted(); }
};

}  // namespace

int main(int argc, char** argv) {
    engine::ParsedCommandLine parsed = engine::parseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tiledrop: %s\n%s", parsed.error.c_str(), engine::usageText().c_str());
        return 2;
    }
    if (parsed.config.help) {
        std::fputs(engine::usageText().c_str(), stdout);
        return 0;
    }

    if (std::string error = app::checkServiceOptions(parsed.config); !error.empty()) {
        std::fprintf(stderr, "tiledrop: %s\n%s", error.c_str(), engine::usageText().c_str());
        return 2;
    }

    engine::setLogLevel(parsed.config.logLevel);
    // The whole script is checked before anything opens.
    std::vector<engine::ScriptCommand> script;
    if (!parsed.config.inputScript.empty()) {
        auto loaded = engine::loadInputScript(parsed.config.inputScript);
        if (!loaded)
            return 2;
        script = std::move(*loaded);
    }

    engine::App app(parsed.config);
    if (app.startFailure() == engine::App::StartFailure::NoDisplay) {
        std::fputs(
            "tiledrop: no display to open the game's window on.\n"
            "Run it with --headless to play without a window (with --input-script and\n"
            "--screenshot to see it), or under a virtual display: xvfb-run -a tiledrop\n",
            stderr);
        return 2;
    }
    if (!app.ok())
        return 1;
    // A missing or damaged resource is a packaging fault: stop at once and
    // say where it is.
    if (std::string error = app::loadStartupResources(); !error.empty()) {
        std::fprintf(stderr, "tiledrop: %s\n", error.c_str());
        return 1;
    }
    app.setInputScript(std::move(script));

    // The UI draws over the scene and runs the game's timers and tweens.
    auto root = ui::make<ui::Root>();
    ui::installRoot(root.get());
    ui::RootFrameListener uiFrames(*root);
    app.addFrameListener(&uiFrames, 100);
    PostedEventFlusher flusher;
    app.addFrameListener(&flusher, 1'000'000);  // after every other listener
    app::registerGameScenes(app);
    app.loadScene(app::kFirstScene);
    const int code = app.run();
    app.removeFrameListener(&flusher);
    app.removeFrameListener(&uiFrames);
    ui::installRoot(nullptr);
    return code;
}
