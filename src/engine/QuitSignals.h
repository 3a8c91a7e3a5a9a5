#pragma once
// QuitSignals: turns SIGINT and SIGTERM into an ordinary quit of the main loop.
//
// While an instance lives, both signals only set a flag (nothing else is safe
// inside a signal handler); the owner polls it once a frame and quits the way
// the window's close button does, so the preference store is saved. The
// handlers that were there before are put back when it is destroyed. One
// instance at a time (the App owns it). SIGKILL cannot be caught: that is
// what the atomic file writes are for.

#include <memory>

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

    // The number of the last signal caught since construction, or 0.
    int received() const;

private:
    struct Previous;
    std::unique_ptr<Previous> previous_;
};

}  // namespace engine
