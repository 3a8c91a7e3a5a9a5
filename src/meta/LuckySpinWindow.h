#pragma once
// LuckySpinWindow: the daily prize wheel (content ui://Main/LuckySpin).
//
// Three spins a UTC day: the first free, the next two each after a rewarded
// ad. A spin draws one of eight weighted sectors and turns the wheel, 2 s a
// full turn, until that sector stands under the pointer at the top; 0.7 s
// later the prize shows and can be taken once, or twice over after another
// rewarded ad. Taking it grants it at once and then flies copies of it from
// the window to `flyTarget` (the home tab button). While nothing happens the
// wheel idles round, 360 degrees every 2 s, ticking at each sector edge.
//
// The home page creates the window once, opens it with Open() and disposes
// it with itself. Every tween, the 0.7-s timer and the claim's fly are owned
// by the window (and the fly also by `flyTarget`): disposing either stops
// them without running their ends, and an ad answering after the window
// went is dropped. The grant never waits for the fly. Closing in the result
// state drops the prize; the spin stays counted.
//
// Geometry: at wheel rotation -(idx - 1) x 45 degrees (mod 360) the centre of
// sector idx stands at the pointer; rotation is clockwise.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/Routine.h"
#include "meta/SpinItemData.h"
#include "shell/PopupWindow.h"
#include "ui/Tween.h"

namespace data {
class GameModel;
}

namespace ui {
class Button;
class Controller;
class Image;
class Loader;
class TextField;
}  // namespace ui

namespace meta {

class LuckySpinWindow : public shell::PopupWindow {
public:
    static constexpr const char* kContentUrl = "ui://Main/LuckySpin";
    static constexpr int kDailySpins = 3;
    static constexpr float kSectorDegrees = 45;
    static constexpr float kStopOffsetDegrees = 20;  // either side of a sector's centre
    static constexpr float kFullTurnSec = 2;
    static constexpr float kResultDelaySec = 0.7f;
    static constexpr float kPointerTiltDegrees = -10;
    static constexpr float kPointerTiltSec = 0.1f;
    // Pages of the content's controllers.
    static constexpr int kSpinState = 0, kResultState = 1;
    static constexpr int kFreeSpinMode = 0, kAdSpinMode = 1;

    LuckySpinWindow();

    // Shows the window ready to spin; prizes fly to `flyTarget` (may be
    // null: then they only are granted). Does nothing while it shows.
    void Open(ui::Object* flyTarget);

    // Button handlers.
    void OnSpinClicked();
    void OnAdSpinClicked();
    void OnClaimClicked();
    void OnClaimDoubleClicked();
    void Close();

    // Draws a sector, counts the spin and turns the wheel to it.
    void spin();
    // One weighted draw from the game's random source: sector idx's chance is
    // its weight / 370. None only for a table without weights.
    std::optional<SpinItemData> drawSector() const;
    // Turns the wheel to `target` degrees, at least one full turn, with
    // quadratic ease-out; then leaves it at target mod 360 and runs `then`.
    void RotateTo(float target, std::function<void()> then);
    void StartIdleRotation();
    void StopIdleRotation();
    // Each update of a turn: a tick and a pointer tilt at every sector edge.
    void OnWheelTurned(float rotation);
    // Keeps the prize and, 0.7 s later, shows the result state.
    void ShowResult(int itemId, int count);
    void RefreshButtons();
    void FillSectors();
    // Grants the pending prize (twice over when `doubled`), forgets it, then
    // flies it. A routine: the grant runs when it starts.
    engine::Routine claimReward(bool doubled);

    const std::vector<SpinItemData>& sectors() const { return sectors_; }
    int pendingItemId() const { return pendingItemId_; }
    int pendingCount() const { return pendingCount_; }
    bool isIdleSpinning() const { return idleSpin_; }


protected:
    void onInit() override;

private:
    data::GameModel& model() const;
    // Starts taking the prize (after the ad for a doubled one).
    void claim(bool doubled);
    float phaseOf(float rotation) const;

    std::vector<SpinItemData> sectors_;
    int pendingItemId_ = 0;
    int pendingCount_ = 0;
    bool idleSpin_ = true;
    float lastPhase_ = 0;
    ui::TweenRef idleTween_;
    std::weak_ptr<ui::Object> flyTarget_;

    // Found once in onInit; owned by the content pane.
    ui::Button* closeButton_ = nullptr;        // "body/close"
    ui::Button* spinButton_ = nullptr;         // "body/spinPage/spin"
    ui::Button* adSpinButton_ = nullptr;       // "body/spinPage/adSpin"
    ui::Button* claimButton_ = nullptr;        // "body/resultPage/claim"
    ui::Button* claimDoubleButton_ = nullptr;  // "body/resultPage/claimDouble"
    ui::Component* wheel_ = nullptr;           // "body/wheel"
    ui::Image* pointer_ = nullptr;             // "body/pointer"
    ui::Controller* sectorController_ = nullptr;  // the wheel's "sector"
    ui::Controller* stateController_ = nullptr;   // "state"
    ui::Controller* spinModeController_ = nullptr;  // "spinMode"
    ui::Loader* resultIcon_ = nullptr;         // "body/resultPage/resultIcon"
    ui::TextField* resultCountText_ = nullptr;  // "body/resultPage/resultCount"
    ui::TextField* spinsText_ = nullptr;       // "body/spins"
    ui::Image* prizeImage_ = nullptr;          // "body/prizeImage"
    std::array<ui::Loader*, 8> sectorIcons_{};      // wheel's "icon<idx>"
    std::array<ui::TextField*, 8> sectorCounts_{};  // wheel's "count<idx>"
};

}  // namespace meta
