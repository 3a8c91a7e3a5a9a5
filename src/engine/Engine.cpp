/*
 * Holds one global pointer per replaceable service and resolves it again at each access. Clock,
 * random source and prefs fall back to shared default objects while their pointer is null;
 * renderer, audio, device and app log an error and abort instead. Install calls swap the pointer
 * and return the old one, so a caller can put it back later.
 */
#include "engine/Engine.h"

#include <cstdlib>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

namespace engine {
namespace {

struct Defaults {
    SystemClock clock;
    Random random;
    Prefs prefs;
    Dispatcher dispatcher;
};

// Built as a whole on first need and kept until exit, so installing nullptr goes back to the same
// default objects with whatever state they have gathered.
Defaults& defaults() {
    static Defaults d;
    return d;
}

Clock* gClock = nullptr;
Random* gRandom = nullptr;
Prefs* gPrefs = nullptr;
Renderer* gRenderer = nullptr;
Audio* gAudio = nullptr;
Device* gDevice = nullptr;
App* gApp = nullptr;

template <typename T>
T& required(T* service, const char* name) {
    if (!service) {
        logError("engine", "no ", name, " installed");
        std::abort();
    }
    return *service;
}

template <typename T>
T* swapIn(T*& slot, T* next) {
    T* old = slot;
    slot = next;
    return old;
}

}  // namespace

Clock& clock() {
    return gClock ? *gClock : defaults().clock;
}
Random& random() {
    return gRandom ? *gRandom : defaults().random;
}
Prefs& prefs() {
    return gPrefs ? *gPrefs : defaults().prefs;
}
Dispatcher& dispatcher() {
    // No slot overrides this one, so every caller shares the same queue.
    return defaults().dispatcher;
}
Renderer& renderer() {
    return required(gRenderer, "renderer");
}
Audio& audio() {
    return required(gAudio, "audio");
}
Device& device() {
    return required(gDevice, "device");
}
App& app() {
    return required(gApp, "app");
}
bool hasRenderer() {
    return gRenderer != nullptr;
}
bool hasApp() {
    return gApp != nullptr;
}
bool hasAudio() {
    return gAudio != nullptr;
}
bool hasDevice() {
    return gDevice != nullptr;
}

Clock* installClock(Clock* c) {
    return swapIn(gClock, c);
}
Random* installRandom(Random* r) {
    return swapIn(gRandom, r);
}
Prefs* installPrefs(Prefs* p) {
    return swapIn(gPrefs, p);
}
Renderer* installRenderer(Renderer* r) {
    return swapIn(gRenderer, r);
}
Audio* installAudio(Audio* a) {
    return swapIn(gAudio, a);
}
Device* installDevice(Device* d) {
    return swapIn(gDevice, d);
}
App* installApp(App* a) {
    return swapIn(gApp, a);
}

}  // namespace engine
