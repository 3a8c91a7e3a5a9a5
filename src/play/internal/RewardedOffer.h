#pragma once
// The watch button of the reward windows: one rewarded ad, or the toast that
// none is ready.

#include <functional>

namespace ui {
class Window;
}

namespace play::internal {

// The translated-strings key of the toast shown when no ad is ready.
inline constexpr const char* kAdNotReadyToast = "toast.ad_not_ready";
inline constexpr float kToastSec = 1.0f;

// Logs the request; when the rewarded placement has an ad ready, shows it and
// later calls `done(paid)`, but only while `window` is alive (the result
// holds it weakly, so a window disposed during the ad hears nothing).
// Otherwise logs that none was ready, asks for a load, shows the toast for
// 1 s and returns false; so does a game without a rewarded controller.
bool showRewardedFor(ui::Window& window, std::function<void(bool paid)> done);

}  // namespace play::internal
