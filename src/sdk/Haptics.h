#pragma once
// Haptics: the device's vibration motor, reached through one installed service.

#include <chrono>
#include <vector>

namespace sdk {

enum class ImpactStyle { Light = 0, Medium = 1, Heavy = 2, Rigid = 3, Soft = 4 };
enum class NotificationFeedback { Error = 0, Success = 1, Warning = 2 };

// Vibrates the device. Callers decide whether vibration is wanted (the player's
// switch, a mobile platform); the helper itself always plays what it is asked.
// Main thread only.
class Haptics {
public:
    virtual ~Haptics() = default;

    // Prepares the motor; called once before the first vibration.
    virtual void init() = 0;
    // Vibrates for `duration`.
    virtual void vibrate(std::chrono::milliseconds duration) = 0;
    // Plays `pattern` once, never repeating: wait, on, wait, on, ... in turn,
    // starting with a wait (which may be 0 ms).
    virtual void vibratePattern(const std::vector<std::chrono::milliseconds>& pattern) = 0;

    // Feedbacks that only some devices offer; elsewhere they do nothing.
    virtual void impact(ImpactStyle style) = 0;
    virtual void notification(NotificationFeedback feedback) = 0;
    virtual void selectionChanged() = 0;

    // The platform's short presets. Pop and peek vibrate for 50 and 100 ms;
    // nope plays kNopePattern.
    void pop() { vibrate(std::chrono::milliseconds(50)); }
    void peek() { vibrate(std::chrono::milliseconds(100)); }
    void nope() { vibratePattern(kNopePattern); }

    static const std::vector<std::chrono::milliseconds> kNopePattern;
};

// Writes every request to the development log at debug level.
class DesktopHaptics final : public Haptics {
public:
    void init() override;
    void vibrate(std::chrono::milliseconds duration) override;
    void vibratePattern(const std::vector<std::chrono::milliseconds>& pattern) override;
    void impact(ImpactStyle style) override;
    void notification(NotificationFeedback feedback) override;
    void selectionChanged() override;
};

// The installed helper; a DesktopHaptics until something else is installed.
Haptics& haptics();
// Replaces (and returns) the installed helper; the caller keeps ownership and
// keeps it alive while installed. nullptr restores the desktop one.
Haptics* installHaptics(Haptics* h);

}  // namespace sdk
