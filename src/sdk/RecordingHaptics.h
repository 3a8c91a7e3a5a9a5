#pragma once
// RecordingHaptics: a haptics helper for tests that keeps every request.

#include <chrono>
#include <vector>

#include "sdk/Haptics.h"

namespace sdk {

// Records each request in order. Install it with installHaptics() for the
// length of a test and restore the previous helper afterwards.
class RecordingHaptics final : public Haptics {
public:
    enum class Kind { Init, Vibrate, Pattern, Impact, Notification, Selection };
    struct Call {
        Kind kind;
        std::vector<std::chrono::milliseconds> times;  // one entry for Vibrate
        int detail = 0;                                // style or feedback value
    };

    void init() override { calls.push_back({Kind::Init, {}, 0}); }
    void vibrate(std::chrono::milliseconds duration) override {
        calls.push_back({Kind::Vibrate, {duration}, 0});
    }
    void vibratePattern(const std::vector<std::chrono::milliseconds>& pattern) override {
        calls.push_back({Kind::Pattern, pattern, 0});
    }
    void impact(ImpactStyle style) override {
        calls.push_back({Kind::Impact, {}, static_cast<int>(style)});
    }
    void notification(NotificationFeedback feedback) override {
        calls.push_back({Kind::Notification, {}, static_cast<int>(feedback)});
    }
    void selectionChanged() override { calls.push_back({Kind::Selection, {}, 0}); }

    std::vector<Call> calls;
};

}  // namespace sdk
