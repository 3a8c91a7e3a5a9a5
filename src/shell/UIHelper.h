#pragma once
// UIHelper: what many screens need: the default language, translated UI
// strings, the shared toast, screen and device facts, and the two effects
// that fly reward icons to the counter that receives them.
//
// The toast is one component for the process (per UI root), created on first
// use: on top of the root while it shows or fades, off the root otherwise.
//
// The fly effects are routines; the caller runs them on its own runner
// (engine::Component::startRoutine) or on ui::timers().startRoutine with the
// objects they touch, and they stop with that owner. Everything an effect
// adds to its container it disposes again, when it ends and also when it is
// stopped early, so nothing stays behind on a container that outlives the
// owner, and the completion callback of a stopped effect never runs. The
// container must be alive when the routine starts; an effect whose container
// is disposed meanwhile ends at its next step.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

namespace ui {
class Component;
}

namespace shell {

// Where one burst of icons lands.
struct FlyTarget {
    engine::Vec2 position;
    engine::Vec2 size;
};

class UIHelper {
public:
    // Group and item of a translated-strings key ("toast.no_connection").
    static constexpr char kTranslationSeparator = '.';
    static constexpr const char* kToastUrl = "ui://Main/Toast";
    static constexpr const char* kToastText = "body/text";
    static constexpr const char* kDimLayerName = "rewardDim";

    // Offsets from the pile centre, UI units, y down: one place per reward
    // (a list longer than ten uses them again from the first), and the trio
    // used instead when exactly three fly.
    static constexpr std::array<engine::Vec2, 10> pileOffsets = {{{-150, -150},
                                                                 {150, -150},
                                                                 {-150, 0},
                                                                 {150, 0},
                                                                 {-150, 150},
                                                                 {150, 150},
                                                                 {-150, 300},
                                                                 {150, 300},
                                                                 {-150, 450},
                                                                 {150, 450}}};
    static constexpr std::array<engine::Vec2, 3> trioOffsets = {{{-150, 0}, {150, 0}, {0, 150}}};

    // --- Text and language ---
    // The language code for the device's system language (English for any
    // language the game does not offer).
    static std::string GetDefaultLanguage();
    // The installed translated string of "group.item", split at the first
    // separator (the item keeps any further one); empty without a separator
    // or when the table lacks the group or the item.
    static std::string GetTranslation(std::string_view key);

    // --- Toast ---
    // Shows `text` over everything for `seconds`, fading in over 0.3 s. A new
    // toast while one shows (or fades out) takes its place: the text changes,
    // the fade-in starts again from 0 and the hide is `seconds` from now.
    static void ShowToast(const std::string& text, float seconds);
    static void ShowTranslatedToast(std::string_view key, float seconds);
    // Fades the toast out over 0.3 s and then takes it off the root.
    static void HideToast();
    static void RemoveToast();
    // The toast component of the installed root, or nullptr before the first
    // ShowToast on it.
    static ui::Component* Toast();

    // --- Screen and device ---
    // width / height at most 0.56 (the ratio in single precision).
    static bool IsTallScreen();
    static bool IsTallScreen(int widthPx, int heightPx);
    static int GetVersionCode();
    // The device's connection test; false without a device.
    static bool IsConnected();

    // --- Fly-to-target effects ---
    // `count` copies of the icon burst out around `start` (within 100 units,
    // growing from 0.1 to full size in 0.3 s), one every 0.05 s, and each then
    // flies to `target` and takes `targetSize` in 0.7 s (back ease-in), with
    // the arrival feedback. Ends count × 0.1 + 1.0 s after it started, when
    // its copies are removed. Points are in the container's coordinates.
    static engine::Routine FlyIconBurst(engine::Vec2 start, engine::Vec2 target,
                                        engine::Vec2 targetSize, engine::Vec2 iconSize,
                                        std::string iconUrl, int count,
                                        ui::Component& container);
    // A pile of reward icons, one per item, appears over a dimmed container,
    // one every 0.2 s; after max(0.1, 1 − 0.2 × n) s each in turn leaves
    // (0.3 s) and bursts into `num` copies that fly to the target. `onDone`
    // runs at the end, or at once for an empty list.
    static engine::Routine FlyRewardItems(engine::Vec2 pileCentre, engine::Vec2 target,
                                          engine::Vec2 targetSize, std::vector<data::ItemInfo> items,
                                          ui::Component& container,
                                          std::function<void()> onDone = {});
    // The collect sound and a haptic pulse.
    static void PlayArrivalFeedback();
};

}  // namespace shell
