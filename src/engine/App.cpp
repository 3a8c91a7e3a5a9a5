/*
 * Runs the game: it installs the services, drives the frame loop and owns the game objects. A
 * backend supplies the window, events and pacing, either through SDL or headless with virtual
 * time. Input from SDL events and from the script lands in one queue, which step() delivers to the
 * frame listeners before components update, listeners update and the frame is drawn. Scene changes
 * and object destruction wait for the end of the frame, so pointers held during a frame stay
 * valid. Services are installed in the constructor and withdrawn in the destructor, after
 * shutdown() has destroyed the objects that use them.
 */
#include "engine/App.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/QuitSignals.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/RendererFactory.h"
#include "engine/Text.h"

namespace engine {

// The hasApp() check covers a listener that outlives the App. Removing one that was not added does
// nothing.
FrameListener::~FrameListener() {
    // A listener that dies while still added is taken out, so it is never called.
    if (hasApp())
        app().removeFrameListener(this);
}

namespace {

// Pointer positions are given in units of this width. The design height is not fixed; it follows
// from the window's aspect ratio.
constexpr float kDesignWidth = 720.0f;
constexpr int kHeadlessWidth = 720;  // headless default: the phone shape at design width
constexpr int kHeadlessHeight = 1560;
constexpr double kMaxFrameSeconds = 0.25;  // a stall (debugger, drag of the window) is not a jump
constexpr const char* kPrefsFileName = "prefs.json";

}  // namespace

// ---------------------------------------------------------------------------
// Backends

struct App::Backend {
    virtual ~Backend() = default;
    // Creates the output; what went wrong, or None.
    virtual StartFailure open(App& app) = 0;
    // A null result leaves the App not ok, so run() returns 1 without playing a frame.
    virtual std::unique_ptr<Renderer> createRenderer() = 0;
    // Window size in pixels (what the renderer draws into).
    virtual void pixelSize(int& w, int& h) const = 0;
    virtual void pollEvents(App& app) = 0;
    // Waits for the frame's turn; returns its unscaled delta in seconds.
    virtual double paceFrame(int targetFps) = 0;
};

namespace {

using StartFailure = App::StartFailure;

// Runs without window, events or waiting. Input comes only from what is queued on the App, such as
// the script.
class HeadlessBackend final : public App::Backend {
public:
    HeadlessBackend(int w, int h) : w_(w), h_(h) {}
    StartFailure open(App&) override { return StartFailure::None; }
    std::unique_ptr<Renderer> createRenderer() override { return createSoftwareRenderer(w_, h_); }
    void pixelSize(int& w, int& h) const override {
        w = w_;
        h = h_;
    }
    void pollEvents(App&) override {}
    // Returns the nominal frame length without sleeping, so a run goes as fast as it can and its
    // time does not depend on the machine: 60 fps gives 1/60 s on each frame.
    double paceFrame(int targetFps) override { return 1.0 / targetFps; }

private:
    int w_, h_;
};

// SDL's drivers that draw nowhere: "offscreen", "dummy" and its "evdev" twin.
bool drawsOnScreen(const char* videoDriver) {
    const std::string_view name = videoDriver ? videoDriver : "";
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

// Owns the SDL window and translates SDL's events and timer into the App's terms. open() must
// succeed before the other calls, since they rely on window_ and freq_.
class SdlBackend final : public App::Backend {
public:
    SdlBackend(int w, int h, bool requireDisplay)
        : requestW_(w), requestH_(h), requireDisplay_(requireDisplay) {}
    // Undoes just the steps of open() that succeeded, because open() can fail after SDL has
    // started but before a window exists.
    ~SdlBackend() override {
        if (window_)
            SDL_DestroyWindow(window_);
        if (initialised_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    StartFailure open(App&) override {
        // Touches arrive as touches only; the display may sleep unless the game asks.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            logError("app", "cannot start SDL video: ", SDL_GetError());
            return StartFailure::NoDisplay;
        }
        // Set as soon as SDL has started, so the later failure returns still lead to
        // SDL_QuitSubSystem in the destructor.
        initialised_ = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        logDebug("app", "video driver ", driver ? driver : "(none)");
        // With no display SDL falls back to drawing off screen, and the game
        // would run on with nothing to see.
        if (requireDisplay_ && !drawsOnScreen(driver)) {
            logError("app", "no display: SDL picked the \"", driver ? driver : "",
                     "\" video driver, which draws nowhere");
            return StartFailure::NoDisplay;
        }
        window_ =
            SDL_CreateWindow(kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             requestW_, requestH_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            logError("app", "cannot create the window: ", SDL_GetError());
            return StartFailure::Window;
        }
        // Timing starts here, after the window is made, so the time spent creating it is not part
        // of the first frame's delta.
        freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
        last_ = SDL_GetPerformanceCounter();
        return StartFailure::None;
    }

    std::unique_ptr<Renderer> createRenderer() override { return createSdlRenderer(window_); }

    // Prefers the renderer's output size, because with high DPI allowed a window can have more
    // pixels than points. Without a renderer, or if that query fails, the window size stands in.
    void pixelSize(int& w, int& h) const override {
        if (SDL_Renderer* r = window_ ? SDL_GetRenderer(window_) : nullptr;
            r && SDL_GetRendererOutputSize(r, &w, &h) == 0)
            return;
        SDL_GetWindowSize(window_, &w, &h);
    }

    void pollEvents(App& app) override;

    // Holds the loop to targetFps by keeping a due time, next_, in counter ticks. The delta
    // returned runs from the end of the previous call to the end of this one, so it covers the
    // frame's work as well as the wait.
    double paceFrame(int targetFps) override {
        const auto period = static_cast<Uint64>(freq_ / targetFps);
        // Zero means no frame has been paced yet; the first one is due one period after open().
        if (next_ == 0)
            next_ = last_ + period;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next_) {
            // Sleep most of the wait, then spin the last millisecond for accuracy.
            const double waitMs = (next_ - now) * 1000.0 / freq_;
            // SDL_Delay may oversleep, so waits of 2 ms or less are spun in full.
            if (waitMs > 2.0)
                SDL_Delay(static_cast<Uint32>(waitMs - 1.0));
            while ((now = SDL_GetPerformanceCounter()) < next_) {
            }
        }
        // Fell behind by more than a frame: start counting afresh.
        next_ = (now > next_ + period) ? now + period : next_ + period;
        // Advancing from the due time, not from now, lets small delays even out. With a 16 ms
        // period and a frame due at 100, arriving at 105 makes the next due at 116, while arriving
        // at 120 restarts at 136.
        const double dt = (now - last_) / freq_;
        last_ = now;
        // The clamp applies to the returned delta alone; last_ already holds the real time, so the
        // excess is dropped and not carried into later frames.
        return std::min(dt, kMaxFrameSeconds);
    }

private:
    // Window points to design units: fitted by width.
    void toDesign(float px, float py, float& x, float& y) const {
        // One factor serves both axes, so shapes keep their proportions. In a window 360 points
        // wide the factor is 2, and the point (100, 200) becomes (200, 400). A zero width falls
        // back to a factor of 1 to avoid dividing by zero.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const float s = w > 0 ? kDesignWidth / static_cast<float>(w) : 1.0f;
        x = px * s;
        y = py * s;
    }
    // Height in design units at the current aspect ratio: a 360 by 780 window gives 720 * 780 /
    // 360 = 1560.
    float designHeight() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w > 0 ? kDesignWidth * static_cast<float>(h) / static_cast<float>(w) : 0.0f;
    }

    int requestW_, requestH_;
    bool requireDisplay_;
    SDL_Window* window_ = nullptr;
    bool initialised_ = false;
    // Kept apart from focused_ because the two change through separate events; the game resumes
    // only when the window is both restored and focused.
    bool minimised_ = false;
    bool focused_ = true;
    // True between a left press and its release; motion outside that span is dropped.
    bool mouseDown_ = false;
    double freq_ = 1;
    Uint64 last_ = 0;
    Uint64 next_ = 0;
};

// Drains SDL's queue in one go. Pointer and key events are only queued on the App here; runInput()
// hands them to listeners later in the same step.
void SdlBackend::pollEvents(App& app) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                app.quit(0);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        focused_ = false;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        focused_ = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        pixelSize(w, h);
                        app.onWindowResized(w, h);
                        break;
                    }
                    default:
                        break;
                }
                // Runs after any window event, even one that changed neither flag;
                // setApplicationPaused() ignores a repeated value.
                app.setApplicationPaused(minimised_ || !focused_);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events that SDL makes up from touches are skipped, since the finger cases
                // below already report them and a touch would count twice.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT)
                    break;
                PointerEvent p;
                p.phase = ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
                mouseDown_ = p.phase == PointerPhase::Down;
                toDesign(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y), p.x,
                         p.y);
                app.queuePointer(p);
                break;
            }
            case SDL_MOUSEMOTION: {
                // Like a finger, the mouse moves a pointer only while pressed.
                if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                    break;
                PointerEvent p;
                p.phase = PointerPhase::Move;
                toDesign(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y), p.x,
                         p.y);
                app.queuePointer(p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                PointerEvent p;
                p.phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                          : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
                // Touch ids start at 1; 0 is the mouse.
                p.pointerId = static_cast<int>(ev.tfinger.fingerId) + 1;
                // SDL gives finger positions as fractions of the window, so they are scaled by the
                // design size directly: 0.5 across is 360.
                p.x = ev.tfinger.x * kDesignWidth;
                p.y = ev.tfinger.y * designHeight();
                app.queuePointer(p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Holding a key makes SDL repeat the press; listeners get one down and one up per
                // press.
                if (ev.key.repeat)
                    break;
                KeyEvent k;
                // Scripted keys pass their text as the name, so a script must spell a key as SDL
                // does to look the same to listeners.
                k.name = SDL_GetKeyName(ev.key.keysym.sym);
                k.down = ev.type == SDL_KEYDOWN;
                app.queueKey(k);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Scripted input, played against unscaled game time.

struct App::ScriptPlayer {
    std::vector<ScriptCommand> commands;
    std::size_t next = 0;
    // Unscaled game time before which no further command runs. Waits therefore go on at full speed
    // when the time scale is 0.
    double resumeAt = 0;
    // A tap's or key's second half, sent on the following frame.
    std::optional<PointerEvent> pendingUp;
    // A drag in progress.
    bool dragging = false;
    ScriptCommand drag;
    double dragStart = 0;

    bool finished() const { return next >= commands.size() && !pendingUp && !dragging; }

    // Called once per step with the unscaled time. An unfinished tap or drag takes the whole call,
    // so the next command starts no earlier than the frame after its release.
    void frame(App& app, double now) {
        if (pendingUp) {
            app.queuePointer(*pendingUp);
            pendingUp.reset();
            return;
        }
        if (dragging) {
            // Progress of the drag from 0 to 1. Going from x 100 to 300 over 0.5 s, 0.25 s after
            // the press gives t = 0.5 and x = 200. A drag without duration gets t = 1 and ends on
            // the frame after its press.
            const double t = drag.seconds > 0 ? (now - dragStart) / drag.seconds : 1.0;
            const float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
            app.queuePointer(pointer(PointerPhase::Move, drag.x + (drag.x2 - drag.x) * k,
                                     drag.y + (drag.y2 - drag.y) * k));
            // The small tolerance stops rounding in the summed frame times from costing an extra
            // frame at the end.
            if (t < 1.0 - 1e-9)
                return;
            // The last frame sends a Move to the end point and then the release there, so
            // listeners see the full path before the pointer goes up.
            app.queuePointer(pointer(PointerPhase::Up, drag.x2, drag.y2));
            dragging = false;
            return;
        }
        // Commands run back to back within one frame until one returns or a wait moves resumeAt
        // ahead.
        while (next < commands.size() && now + 1e-9 >= resumeAt) {
            const ScriptCommand& c = commands[next++];
            switch (c.kind) {
                case ScriptCommand::Kind::Wait:
                    // Counted from the frame that reached the command: a 0.5 s wait met at 1.0
                    // ends on the first frame at or after 1.5.
                    resumeAt = now + c.seconds;
                    break;
                case ScriptCommand::Kind::Tap:
                    app.queuePointer(pointer(PointerPhase::Down, c.x, c.y));
                    // The release is held back a frame, so components get an update while the
                    // pointer is down.
                    pendingUp = pointer(PointerPhase::Up, c.x, c.y);
                    return;
                case ScriptCommand::Kind::Press:
                    app.queuePointer(pointer(PointerPhase::Down, c.x, c.y));
                    break;
                case ScriptCommand::Kind::Move:
                    app.queuePointer(pointer(PointerPhase::Move, c.x, c.y));
                    break;
                case ScriptCommand::Kind::Release:
                    app.queuePointer(pointer(PointerPhase::Up, c.x, c.y));
                    break;
                case ScriptCommand::Kind::Drag:
                    app.queuePointer(pointer(PointerPhase::Down, c.x, c.y));
                    // Stored as a copy, and the command index has already moved on; the following
                    // frames work from this copy alone.
                    drag = c;
                    dragStart = now;
                    dragging = true;
                    return;
                case ScriptCommand::Kind::Key:
                    app.queueKey(KeyEvent{c.text, true});
                    app.queueKey(KeyEvent{c.text, false});
                    break;
                case ScriptCommand::Kind::Screenshot:
                    // The picture is this frame's; what follows starts in the
                    // next, so a tap right after it is not in the picture.
                    app.requestScreenshot(c.text);
                    return;
                case ScriptCommand::Kind::Quit:
                    app.quit(0);
                    return;
            }
        }
    }

    static PointerEvent pointer(PointerPhase phase, float x, float y) {
        PointerEvent p;
        p.phase = phase;
        p.x = x;
        p.y = y;
        return p;
    }
};

// ---------------------------------------------------------------------------
// Services the App installed, restored when it goes.

struct App::Installed {
    // Set only when the App made the renderer itself. One that was installed beforehand is used
    // but neither owned nor removed.
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextCache> textCache;  // beside the renderer, destroyed before it
    std::unique_ptr<Device> device;
    std::unique_ptr<Audio> audio;
    // The silent backend has no clock of its own; the app moves it along.
    SilentAudio* silentAudio = nullptr;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<ManualClock> clock;
    // What was installed before, put back by the destructor, so an App can be created while
    // another one's services are in place.
    Prefs* previousPrefs = nullptr;
    Clock* previousClock = nullptr;
    App* previousApp = nullptr;
};

// Sets up in order of need: log level, directories and seed first, then the backend, then the
// services that build on it. An early return leaves ok_ false, and the destructor then withdraws
// just what had been installed.
App::App(AppConfig config) : config_(std::move(config)), installed_(std::make_unique<Installed>()) {
    setLogLevel(config_.logLevel);
    if (!config_.dataDir.empty())
        setDataDir(config_.dataDir);
    if (!config_.resDir.empty())
        setResDir(config_.resDir);
    if (config_.seed)
        random().seed(*config_.seed);

    installed_->previousApp = installApp(this);
    if (config_.quitOnSignals) {
        // Ours, in both modes; SDL's own would only reach the windowed loop.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quitSignals_ = std::make_unique<QuitSignals>();
    }

    if (config_.headless) {
        // The configured size counts in headless mode only if it was given explicitly; otherwise
        // the phone-shaped default applies.
        const int w = config_.windowSizeGiven ? config_.windowWidth : kHeadlessWidth;
        const int h = config_.windowSizeGiven ? config_.windowHeight : kHeadlessHeight;
        backend_ = std::make_unique<HeadlessBackend>(w, h);
        // Game time is virtual; a real run moves its wall clock along with it.
        if (config_.usePrefsFile) {
            // Starts at the present wall time; beginFrameTime() then moves it by virtual time
            // alone.
            installed_->clock = std::make_unique<ManualClock>(SystemClock().nowMs());
            installed_->previousClock = installClock(installed_->clock.get());
        }
    } else {
        backend_ = std::make_unique<SdlBackend>(config_.windowWidth, config_.windowHeight,
                                                config_.requireDisplay);
    }
    if (const StartFailure failure = backend_->open(*this); failure != StartFailure::None) {
        startFailure_ = failure;
        return;
    }
    backend_->pixelSize(pixelWidth_, pixelHeight_);

    // A renderer, audio or device that is already installed is kept, which lets the caller supply
    // its own.
    if (!hasRenderer()) {
        installed_->renderer = backend_->createRenderer();
        if (!installed_->renderer)
            return;
        installRenderer(installed_->renderer.get());
    }
    // Texts are drawn through the renderer, so the cache goes with ours.
    if (installed_->renderer && !hasTextCache()) {
        installed_->textCache = std::make_unique<TextCache>(*installed_->renderer);
        installTextCache(installed_->textCache.get());
    }
    if (!hasAudio()) {
        installed_->audio = config_.headless ? createSilentAudio() : createMixerAudio();
        // The exact type is tested, not config_.headless, so the cast holds and a SilentAudio is
        // advanced whichever call produced it.
        if (installed_->audio && typeid(*installed_->audio) == typeid(SilentAudio))
            installed_->silentAudio = static_cast<SilentAudio*>(installed_->audio.get());
        installAudio(installed_->audio.get());
    }
    if (!hasDevice()) {
        // The callback reads the current pixel size on each call, so resizes show up. It captures
        // this, which is why the destructor uninstalls the device.
        auto device = std::make_unique<DesktopDevice>(
            [this](int& w, int& h) {
                w = pixelWidth_;
                h = pixelHeight_;
            },
            config_.args);
        device->setConnected(!config_.offline);
        installed_->device = std::move(device);
        installDevice(installed_->device.get());
    }
    if (config_.usePrefsFile) {
        installed_->prefs = std::make_unique<Prefs>(dataDir() / kPrefsFileName);
        installed_->previousPrefs = installPrefs(installed_->prefs.get());
    }
    // An empty player is made even without a script, because step() calls it unconditionally.
    script_ = std::make_unique<ScriptPlayer>();
    ok_ = true;
    startFailure_ = StartFailure::None;
}

// Objects go first, as their onDestroy may still use any service. The text cache goes before the
// renderer it draws through, and the renderer before the backend that owns the window.
App::~App() {
    shutdown();
    // Objects are gone; now the services they used.
    if (installed_->prefs)
        installPrefs(installed_->previousPrefs);
    if (installed_->device)
        installDevice(nullptr);
    if (installed_->audio)
        installAudio(nullptr);
    installed_->audio.reset();
    if (installed_->textCache) {
        installTextCache(nullptr);
        installed_->textCache.reset();
    }
    if (installed_->renderer)
        installRenderer(nullptr);
    if (installed_->clock)
        installClock(installed_->previousClock);
    installed_->renderer.reset();
    backend_.reset();
    quitSignals_.reset();
    installApp(installed_->previousApp);
}

void App::setInputScript(std::vector<ScriptCommand> commands) {
    script_ = std::make_unique<ScriptPlayer>();
    script_->commands = std::move(commands);
    // Sets the script's clock to now, so a script given midway begins on the next step.
    script_->resumeAt = time_.unscaledSinceStartSeconds;
}

// Returns 1 when the start failed, otherwise the code passed to the first quit().
int App::run() {
    if (!ok_)
        return 1;
    while (step()) {
    }
    shutdown();
    return exitCode_;
}

// Plays one frame and tells whether another should follow. The order matters: time is advanced
// first, then input is gathered and delivered, so components update with this frame's delta after
// this frame's input.
bool App::step() {
    if (shutDown_ || !ok_)
        return false;
    if (quitRequested_)
        return false;
    // Without this the first frame would draw an empty scene, since loads otherwise take effect at
    // the end of a frame. Listeners get one extra onEndOfFrame() from it.
    if (time_.frameCount == 0 && pendingScene_ && sceneName_.empty()) {
        // The first scene is in place before the first frame.
        runEndOfFrame();
    }
    beginFrameTime(backend_->paceFrame(targetFrameRate()));
    if (installed_->silentAudio)
        installed_->silentAudio->advance(time_.unscaledDeltaSeconds);
    dispatcher().runPending();
    backend_->pollEvents(*this);
    if (quitSignals_ && quitSignals_->received() && !quitRequested_) {
        logInfo("app", "quit on signal ", quitSignals_->received());
        quit(0);
    }
    // The script queues its events after SDL's and before runInput(), so they are delivered in
    // this same frame.
    script_->frame(*this, time_.unscaledSinceStartSeconds);
    runInput();
    runComponents();
    for (FrameListener* l : listenerSnapshot())
        if (listenerAlive(l))
            l->onUpdate(time_.deltaSeconds, time_.unscaledDeltaSeconds);
    runRender();
    runEndOfFrame();
    ++time_.frameCount;
    // A negative frame count means no limit.
    if (config_.frames >= 0 && time_.frameCount >= config_.frames)
        quitRequested_ = true;
    return !quitRequested_;
}

void App::quit(int exitCode) {
    // The first caller's exit code stands; later calls change nothing. The current frame still
    // runs to its end.
    if (!quitRequested_)
        exitCode_ = exitCode;
    quitRequested_ = true;
}

// Runs once: run() calls it and the destructor calls it again, and shutDown_ makes the second call
// return at once.
void App::shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // Reached when the quit came after the last frame was drawn. A picture with a set time is not
    // taken late.
    if (ok_ && !config_.screenshot.empty() && !config_.screenshotAt && !screenshotAtTaken_) {
        // The last frame did not know it was the last: draw once more for the picture.
        if (hasRenderer()) {
            renderer().setTarget(0);
            renderer().clear(clearColor_);
            for (FrameListener* l : listenerSnapshot())
                if (listenerAlive(l))
                    l->onRender(renderer());
            takeScreenshot(config_.screenshot);
        }
        screenshotAtTaken_ = true;
    }
    // Works on a copy of the pointers, because onApplicationQuit() may create objects and so
    // change objects_.
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        all.push_back(o.get());
    for (GameObject* o : all) {
        if (o->isDestroying())
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroyed_)
                c->onApplicationQuit();
        }
    }
    // Newest first: later objects may use earlier ones (managers) as they go.
    while (!objects_.empty()) {
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            (*it)->destroy();
        destroyPending();
    }
    // Saved after the objects are gone, so values they set while being destroyed are written too.
    if (!prefs().save())
        logWarn("app", "preferences were not saved at quit");
}

void App::registerScene(const std::string& name, SceneFactory factory) {
    scenes_.add(name, std::move(factory));
}

// Only records the name; runEndOfFrame() makes the switch. Of several calls in one frame the last
// valid one wins, and an unknown name leaves an earlier request standing.
bool App::loadScene(const std::string& name) {
    if (!scenes_.has(name)) {
        logError("app", "no scene named \"", name, "\"");
        return false;
    }
    pendingScene_ = name;
    return true;
}

// The objects are held through unique_ptr, so the returned reference stays valid as the list
// grows, until the object is destroyed.
GameObject& App::createObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    return *objects_.back();
}

// With equal names the oldest live object is returned. Those being destroyed are passed over, so a
// replacement can be found in the same frame.
GameObject* App::findObject(const std::string& name) const {
    for (const auto& o : objects_)
        if (!o->isDestroying() && o->name() == name)
            return o.get();
    return nullptr;
}

void App::addFrameListener(FrameListener* listener, int order) {
    if (!listener)
        return;
    // Taking it out first means adding a listener again changes its order and does not make it run
    // twice.
    removeFrameListener(listener);
    // upper_bound places it after entries of equal order: adding order 5 to 0, 5, 10 puts it
    // between 5 and 10, so equals run in the order added.
    auto it = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                               [](int o, const ListenerEntry& e) { return o < e.order; });
    listeners_.insert(it, ListenerEntry{listener, order});
}

void App::removeFrameListener(FrameListener* listener) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const ListenerEntry& e) { return e.listener == listener; }),
                     listeners_.end());
}

// Dispatch loops walk this copy because a callback may add or remove listeners, which would
// invalidate iterators into listeners_.
std::vector<FrameListener*> App::listenerSnapshot() const {
    std::vector<FrameListener*> out;
    out.reserve(listeners_.size());
    for (const auto& e : listeners_)
        out.push_back(e.listener);
    return out;
}

// Compares addresses without dereferencing, so it can be asked about a listener already deleted
// earlier in the same pass.
bool App::listenerAlive(FrameListener* l) const {
    for (const auto& e : listeners_)
        if (e.listener == l)
            return true;
    return false;
}

void App::setTimeScale(float scale) {
    // A scale of 0 freezes scaled time while unscaled time goes on; negative values are raised to
    // 0 so time does not run backwards.
    time_.timeScale = std::max(0.0f, scale);
}

int App::targetFrameRate() const {
    const int fps = hasDevice() ? device().targetFrameRate() : 60;
    // The result must be positive, since both backends divide by it.
    return fps > 0 ? fps : 60;
}

// Tells components about a change and saves preferences when pausing. The flag is set before the
// callbacks, and repeated values return early, so each change is announced once.
void App::setApplicationPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    logInfo("app", paused ? "application paused" : "application resumed");
    std::vector<GameObject*> all;
    for (auto& o : objects_)
        all.push_back(o.get());
    for (GameObject* o : all) {
        if (o->isDestroying())
            continue;
        // Indexed, with the size read again each turn, because a callback may add components and
        // reallocate the vector.
        for (std::size_t i = 0; i < o->components_.size() && !o->isDestroying(); ++i) {
            Component* c = o->components_[i].get();
            if (!c->destroyed_)
                c->onApplicationPause(paused);
        }
    }
    if (paused && !prefs().save())
        logWarn("app", "preferences were not saved at pause");
}

void App::queuePointer(const PointerEvent& e) {
    inputQueue_.emplace_back(e);
}
void App::queueKey(const KeyEvent& e) {
    inputQueue_.emplace_back(e);
}

void App::requestScreenshot(std::filesystem::path file) {
    screenshotRequests_.push_back(std::move(file));
}

void App::beginFrameTime(double unscaledDt) {
    const double dt = unscaledDt * time_.timeScale;
    time_.unscaledDeltaSeconds = static_cast<float>(unscaledDt);
    time_.deltaSeconds = static_cast<float>(dt);
    time_.unscaledSinceStartSeconds += unscaledDt;
    time_.sinceStartSeconds += dt;
    if (config_.headless) {
        // Whole milliseconds of the exact virtual time, so 1/120-s frames
        // do not drift against the clock.
        const double before = virtualMs_;
        virtualMs_ += unscaledDt * 1000.0;
        // Flooring the running total, not each delta, keeps the lost fractions: at 60 fps the
        // total goes 16.67, 33.33, so the clock moves 16 and then 17 ms.
        const auto step = static_cast<std::int64_t>(std::floor(virtualMs_)) -
                          static_cast<std::int64_t>(std::floor(before));
        // Any other kind of clock is left alone.
        if (auto* manual = dynamic_cast<ManualClock*>(&clock()))
            manual->advanceMs(step);
    }
}

void App::runInput() {
    // The queue is taken over first, so events queued by a listener wait for the next frame and
    // cannot keep this loop going.
    auto events = std::move(inputQueue_);
    inputQueue_.clear();
    for (const auto& e : events) {
        // A fresh snapshot per event lets a listener added by one event receive the next.
        for (FrameListener* l : listenerSnapshot()) {
            if (!listenerAlive(l))
                continue;
            if (const auto* p = std::get_if<PointerEvent>(&e))
                l->onPointer(*p);
            else
                l->onKey(std::get<KeyEvent>(e));
        }
    }
}

void App::runComponents() {
    // Objects created during these passes start next frame.
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (auto& o : objects_)
        all.push_back(o.get());

    // Three full passes: every new component is started before any is updated, and routines tick
    // after the updates. Destroyed objects are freed only at the end of the frame, so these
    // pointers hold throughout.
    for (GameObject* o : all) {
        for (std::size_t i = 0; i < o->components_.size() && !o->isDestroying(); ++i) {
            Component* c = o->components_[i].get();
            if (c->started_)
                continue;
            // Set before the call, so onStart() runs once even if it throws.
            c->started_ = true;
            c->onStart();
        }
    }
    for (GameObject* o : all) {
        for (std::size_t i = 0; i < o->components_.size() && !o->isDestroying(); ++i) {
            Component* c = o->components_[i].get();
            // A component added during this pass has not been started, so its first update waits
            // for the next frame.
            if (c->started_)
                c->onUpdate(time_.deltaSeconds);
        }
    }
    for (GameObject* o : all) {
        for (std::size_t i = 0; i < o->components_.size() && !o->isDestroying(); ++i)
            o->components_[i]->routines_.tick(time_.deltaSeconds);
    }
}

void App::runRender() {
    if (!hasRenderer())
        return;
    Renderer& r = renderer();
    r.setTarget(0);
    r.clear(clearColor_);
    for (FrameListener* l : listenerSnapshot())
        if (listenerAlive(l))
            l->onRender(r);

    auto requests = std::move(screenshotRequests_);
    screenshotRequests_.clear();
    // frameCount is raised after drawing, hence the + 1: with a limit of 3 the third frame has
    // count 2 and is the last.
    const bool lastFrame =
        quitRequested_ || (config_.frames >= 0 && time_.frameCount + 1 >= config_.frames);
    if (!config_.screenshot.empty() && !screenshotAtTaken_) {
        if (config_.screenshotAt ? time_.unscaledSinceStartSeconds + 1e-9 >= *config_.screenshotAt
                                 : lastFrame) {
            requests.push_back(config_.screenshot);
            screenshotAtTaken_ = true;
        }
    }
    // Pictures are read before present(), as SDL does not keep the drawn buffer's contents
    // afterwards.
    for (const auto& file : requests)
        takeScreenshot(file);
    r.present();
}

void App::takeScreenshot(const std::filesystem::path& file) {
    if (!hasRenderer())
        return;
    if (renderer().readPixels().savePng(file))
        logInfo("app", "screenshot saved to ", file.string());
    else
        logError("app", "cannot save the screenshot ", file.string());
}

void App::runEndOfFrame() {
    if (pendingScene_) {
        std::string name = std::move(*pendingScene_);
        // Cleared before anything runs, so a loadScene() from an onDestroy() or the factory is
        // kept for the next end of frame.
        pendingScene_.reset();
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            if (!(*it)->survivesSceneLoads())
                (*it)->destroy();
        // The old scene's objects are fully gone before the factory builds the new ones.
        destroyPending();
        sceneName_ = name;
        logInfo("app", "scene ", name);
        if (const SceneFactory* f = scenes_.find(name))
            (*f)(*this);
    }
    // Handles objects destroyed during the frame, or by the factory just now.
    destroyPending();
    for (FrameListener* l : listenerSnapshot())
        if (listenerAlive(l))
            l->onEndOfFrame();
}

// An object must be queued at most once; a second entry would point at freed memory after the
// first is handled.
void App::scheduleDestroy(GameObject& obj) {
    pendingDestroy_.push_back(&obj);
}

void App::destroyPending() {
    // Works in batches, because an onDestroy() may schedule more objects while the current batch
    // is walked.
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* o : batch)
            destroyObjectNow(*o);
    }
}

// Takes the components newest first, then frees the object. destroyed_ is set before onDestroy(),
// so the callback is not run twice.
void App::destroyObjectNow(GameObject& obj) {
    // Routines first, so none runs inside or after onDestroy.
    for (std::size_t i = obj.components_.size(); i-- > 0;) {
        Component* c = obj.components_[i].get();
        c->routines_.stopAll();
        if (!c->destroyed_) {
            c->destroyed_ = true;
            c->onDestroy();
        }
        // Stops again, because onDestroy() may have started new routines.
        c->routines_.stopAll();
    }
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == &obj; });
    if (it == objects_.end())
        return;
    // Moved out of the list before it is freed, so code run by the destructors sees objects_ in a
    // consistent state without this object.
    std::unique_ptr<GameObject> dying = std::move(*it);
    objects_.erase(it);
    dying.reset();
}

void App::onWindowResized(int pixelWidth, int pixelHeight) {
    // A size of zero or less is ignored, and the last usable size stays in force.
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    if (hasRenderer())
        renderer().setPixelSize(pixelWidth, pixelHeight);
}

}  // namespace engine
