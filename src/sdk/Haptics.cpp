#include "sdk/Haptics.h"

#include "engine/Log.h"

namespace sdk {

using std::chrono::milliseconds;

const std::vector<milliseconds> Haptics::kNopePattern = {milliseconds(0), milliseconds(40),
                                                         milliseconds(60), milliseconds(40)};

namespace {

constexpr const char* kTag = "haptics";

Haptics*& installed() {
    static Haptics* current = nullptr;
    return current;
}

}  // namespace

void DesktopHaptics::init() {
    engine::logDebug(kTag, "ready");
}

void DesktopHaptics::vibrate(milliseconds duration) {
    engine::logDebug(kTag, "vibrate ", duration.count(), " ms");
}

void DesktopHaptics::vibratePattern(const std::vector<milliseconds>& pattern) {
    std::string text;
    for (const auto& step : pattern) {
        if (!text.empty())
            text += ',';
        text += std::to_string(step.count());
    }
    engine::logDebug(kTag, "pattern [", text, "] ms, once");
}

void DesktopHaptics::impact(ImpactStyle style) {
    engine::logDebug(kTag, "impact ", static_cast<int>(style));
}

void DesktopHaptics::notification(NotificationFeedback feedback) {
    engine::logDebug(kTag, "notification ", static_cast<int>(feedback));
}

void DesktopHaptics::selectionChanged() {
    engine::logDebug(kTag, "selection changed");
}

Haptics& haptics() {
    static DesktopHaptics desktop;
    Haptics* h = installed();
    return h ? *h : desktop;
}

Haptics* installHaptics(Haptics* h) {
    Haptics* previous = installed();
    installed() = h;
    return previous;
}

}  // namespace sdk
