#pragma once
// ViewControllerBase: the base of every screen's controller.
//
// A screen is a scene with one controller, an engine component. The concrete
// screen builds its panel from its package when it is created and hands it to
// setUiRoot(), which puts it under everything else on the installed UI root
// (the root outlives scenes). From the first frame the base keeps the panel's
// safe-area strip sized to the part of the display the system covers, adds
// the player's time in the game to GameModel.playSeconds every 30 s, and lets
// the screen hold a banner slot.
//
// A concrete screen's onStart calls ViewControllerBase::onStart() first (the
// start step) and its onDestroy calls ViewControllerBase::onDestroy() (the
// teardown). The teardown stops both timers, disposes the windows the screen
// kept with keepWindow() and then the panel, so nothing of the screen stays on
// the root or fires after it. Releasing the banner slot is the screen's own
// teardown's job.
//
// Hooks a screen may override: onStart and onDestroy (calling the base's),
// OnSafeAreaStripSized.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arch/Connection.h"
#include "engine/Component.h"

namespace data {
class TileDropGame;
}

namespace ui {
class Component;
class Graph;
class Window;
}  // namespace ui

namespace shell {

class ViewControllerBase : public engine::Component {
public:
    // The strip child's name, in screens and windows alike.
    static constexpr const char* kSafeAreaName = "safeArea";
    static constexpr float kPlayTimeIntervalSec = 30;

    // (screen height − safe-area top, in pixels) × 0.5: the strip's height,
    // shared by every screen for the whole process; 0 until first computed.
    static inline float SafeAreaHeight = 0;
    // That height on the installed device now; 0 without one.
    static float SafeAreaStripHeight();

    // The game's container: models, systems and storage.
    data::TileDropGame& GetArchitecture() const;

    // Every frame: recomputes SafeAreaHeight and resizes the strip when the
    // screen height has changed since the last check.
    virtual void CheckSafeArea();
    // Every 30 s: adds the wall-clock seconds since the last tick to
    // playSeconds, nothing when the clock went back.
    void AddPlayTime();

    // Shows the banner of `placement` and keeps its slot (0: none).
    void RequestBannerSlot(const std::string& placement);
    // Gives a held slot back; without one it does nothing.
    void ReleaseBannerSlot();

protected:
    // The start step; see the header comment.
    void onStart() override;
    // The teardown; see the header comment.
    void onDestroy() override;

    // Called after the strip has been sized; empty here.
    virtual void OnSafeAreaStripSized(ui::Graph& /*strip*/) {}

    // Takes the screen's panel: it goes to the bottom of the installed root
    // and is disposed with the screen. A second call disposes the first panel.
    void setUiRoot(std::shared_ptr<ui::Component> panel);
    // Remembers a window of this screen, to dispose it at teardown; returns it.
    template <typename W>
    std::shared_ptr<W> keepWindow(std::shared_ptr<W> window) {
        windows_.push_back(window);
        return window;
    }
    // Sizes the strip child of uiRoot to (root width, height) and calls the
    // hook; without that child (or when it is no graph), nothing happens.
    void SizeSafeAreaStrip(float height);

    std::shared_ptr<ui::Component> uiRoot;
    int lastScreenHeight = 0;        // pixels, at the last safe-area check
    std::int64_t lastPlayTick = 0;   // Unix seconds, at the last play-time tick
    int bannerSlot = 0;              // 0 = none

private:
    std::vector<std::weak_ptr<ui::Window>> windows_;
    arch::Lifetime timers_;  // last: released before the fields its callbacks use
};

}  // namespace shell
