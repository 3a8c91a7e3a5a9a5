#include "shell/AppRestarter.h"

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace shell {

namespace {

constexpr const char* kTag = "restart";

IAppRestarter& desktop() {
    static DesktopAppRestarter restarter;
    return restarter;
}

IAppRestarter*& current() {
    static IAppRestarter* restarter = &desktop();
    return restarter;
}

}  // namespace

void DesktopAppRestarter::RestartApp() {
    if (engine::hasApp() && !engine::app().config().inputScript.empty()) {
        // Started again, the run would play its script from the first line;
        // the quit saves the preferences.
        engine::logInfo(kTag, "a scripted run ends instead of restarting");
        engine::app().quit(0);
        return;
    }
    if (!engine::hasDevice()) {
        engine::logError(kTag, "no device to restart on; the game runs on");
        return;
    }
    // Saves the store first; returns only when the new start failed.
    if (!engine::device().restart())
        engine::logError(kTag, "the restart failed; the game runs on");
}

void AppRestarter::Restart() {
    current()->RestartApp();
}

IAppRestarter* AppRestarter::SetRestarter(IAppRestarter* restarter) {
    IAppRestarter* previous = current();
    current() = restarter ? restarter : &desktop();
    return previous;
}

}  // namespace shell
