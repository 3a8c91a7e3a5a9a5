#pragma once
// AppRestarter: starts the whole game again, so that a new language (its
// texts, font and direction, chosen once at start-up) takes effect.
//
// AppRestarter holds one IAppRestarter, the desktop one unless another is
// set. The desktop restarter saves the preference store and starts the game
// again in this process (engine::Device::restart). When that fails it logs
// the failure and the game runs on as it is. A run that plays an input
// script is saved and ended with exit code 0 instead, so that the script
// does not play again from its start. Main thread only.

namespace shell {

class IAppRestarter {
public:
    virtual ~IAppRestarter() = default;
    virtual void RestartApp() = 0;
};

class DesktopAppRestarter final : public IAppRestarter {
public:
    void RestartApp() override;
};

class AppRestarter {
public:
    // Restarts through the restarter that is set.
    static void Restart();
    // Replaces the restarter (the caller keeps it alive while it is set) and
    // returns the previous one; nullptr sets the desktop one again.
    static IAppRestarter* SetRestarter(IAppRestarter* restarter);
};

}  // namespace shell
