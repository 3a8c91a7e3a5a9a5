#pragma once
// App: the main loop. Owns the window (or none when headless), the scene's
// objects and the frame order; installs the renderer, audio and device
// services for the game.
//
// One frame:
//   1. dispatcher().runPending()
//   2. input: scripted input, then pointer and key events to frame listeners
//   3. components: onStart of new ones, onUpdate, then routines
//   4. frame listeners' onUpdate
//   5. render: clear, then frame listeners' onRender; present
//   6. end of frame: a requested scene load, deferred destroys, then frame
//      listeners' onEndOfFrame (the game flushes posted bus events there)
//
// A headless app has no window and no audio device, and a virtual clock: each
// frame is exactly 1 / target frame rate of game time, and an installed
// ManualClock is advanced with it, so ten seconds of game run in milliseconds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/AppConfig.h"
#include "engine/FrameListener.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Device;
class Renderer;
class Audio;
class QuitSignals;
struct ScriptCommand;

class App {
public:
    // Why an App is not ok().
    enum class StartFailure {
        None = 0,
        // No display to show a window on: SDL's video could not start, or
        // (with config.requireDisplay) it picked a driver that draws nowhere.
        NoDisplay = 1,
        // The window or its renderer could not be created.
        Window = 2,
    };

    // Creates the window (or the headless surface) and installs the services
    // not already installed: renderer (with the text cache beside its own),
    // audio (silent when headless), device, and with
    // config.usePrefsFile the preference store of the data directory; with
    // config.quitOnSignals, SIGINT and SIGTERM quit the loop (see QuitSignals.h).
    // Applies --seed, --data-dir, --res-dir and --log-level. An App installs
    // itself as engine::app() too. One App at a time.
    explicit App(AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    // Quits if still running (see shutdown) and uninstalls what it installed.
    ~App();

    // False when the window or renderer could not be created.
    bool ok() const { return ok_; }
    StartFailure startFailure() const { return startFailure_; }
    bool isHeadless() const { return config_.headless; }
    const AppConfig& config() const { return config_; }

    // Plays these commands from the next frame on (see InputScript.h).
    void setInputScript(std::vector<ScriptCommand> commands);

    // Runs frames until quit, the window's close button, SIGINT or SIGTERM
    // (with config.quitOnSignals) or the --frames limit, then shuts down.
    // Returns the exit code.
    int run();
    // One frame; false once quit was requested. For tests and run().
    bool step();
    // Ends the loop after the current frame.
    void quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    // Application quit: components' onApplicationQuit, every object destroyed,
    // the preference store saved. Runs once; later calls do nothing.
    void shutdown();

    // Scenes.
    void registerScene(const std::string& name, SceneFactory factory);
    // Requested now, loaded at the end of the frame. False for an unknown name.
    bool loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }

    // A new object in the current scene. Owned by the App.
    GameObject& createObject(std::string name);
    // Objects alive (destroying ones included until the end of the frame).
    std::size_t objectCount() const { return objects_.size(); }
    // The first living object of that name, or nullptr.
    GameObject* findObject(const std::string& name) const;

    // Frame listeners (not owned). Lower order runs first, and draws first.
    void addFrameListener(FrameListener* listener, int order);
    void removeFrameListener(FrameListener* listener);

    // Time.
    const FrameTime& time() const { return time_; }
    void setTimeScale(float scale);
    // From the installed device (defaults to 60).
    int targetFrameRate() const;

    // Application pause ("paused" when minimised or unfocused, "resumed"):
    // components' onApplicationPause, then the preference store saved on a
    // pause. A repeated state does nothing. The window backend calls it; tests may too.
    void setApplicationPaused(bool paused);
    bool isApplicationPaused() const { return paused_; }

    // Input from outside the window (scripts, tests): delivered in the next
    // frame's input step, in order.
    void queuePointer(const PointerEvent& e);
    void queueKey(const KeyEvent& e);

    // Saves a PNG of the screen after this frame's render.
    void requestScreenshot(std::filesystem::path file);

    // The colour the screen is cleared to before each frame's drawing.
    void setClearColor(Color c) { clearColor_ = c; }

    // Window or surface size in pixels.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // The window's new size in pixels; the renderer's design height follows.
    void onWindowResized(int pixelWidth, int pixelHeight);

    struct Backend;  // SDL window or headless; internal

private:
    struct ListenerEntry {
        FrameListener* listener;
        int order;
    };
    struct Installed;

    void beginFrameTime(double unscaledDt);
    void runInput();
    void runComponents();
    void runRender();
    void runEndOfFrame();
    void destroyPending();
    void destroyObjectNow(GameObject& obj);
    void takeScreenshot(const std::filesystem::path& file);
    std::vector<FrameListener*> listenerSnapshot() const;
    bool listenerAlive(FrameListener* l) const;

    friend class GameObject;
    void scheduleDestroy(GameObject& obj);

    AppConfig config_;
    bool ok_ = false;
    StartFailure startFailure_ = StartFailure::Window;
    std::unique_ptr<QuitSignals> quitSignals_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Installed> installed_;

    SceneRegistry scenes_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> pendingDestroy_;

    std::vector<ListenerEntry> listeners_;
    std::vector<std::variant<PointerEvent, KeyEvent>> inputQueue_;  // in arrival order

    struct ScriptPlayer;
    std::unique_ptr<ScriptPlayer> script_;

    FrameTime time_;
    double virtualMs_ = 0;  // headless: exact game milliseconds, for the ManualClock
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    int exitCode_ = 0;
    Color clearColor_{0, 0, 0, 255};
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::vector<std::filesystem::path> screenshotRequests_;
    bool screenshotAtTaken_ = false;
};

}  // namespace engine
