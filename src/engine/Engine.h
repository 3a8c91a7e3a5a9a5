#pragma once
// Service access for game code. The app (or a test fixture) installs the
// services; game code reaches them through these functions and never
// touches SDL directly.

namespace engine {

class Clock;
class Random;
class Prefs;
class Dispatcher;
class Renderer;
class Audio;
class Device;
class App;

// Each accessor returns the installed service. Clock, Random, Prefs and
// Dispatcher always exist (defaults: system clock, unseeded source,
// in-memory prefs, a dispatcher). Renderer, Audio, Device and App exist once
// an app or a test fixture installs them (asserts otherwise).
Clock& clock();
Random& random();
Prefs& prefs();
Dispatcher& dispatcher();
Renderer& renderer();
Audio& audio();
Device& device();
App& app();
bool hasRenderer();
bool hasApp();
bool hasAudio();
bool hasDevice();

// Installing replaces (and returns) the previous pointer; the caller owns the
// objects and must keep them alive while installed. nullptr restores the default.
Clock* installClock(Clock* c);
Random* installRandom(Random* r);
Prefs* installPrefs(Prefs* p);
Renderer* installRenderer(Renderer* r);
Audio* installAudio(Audio* a);
Device* installDevice(Device* d);
App* installApp(App* a);

}  // namespace engine
