#pragma once
// Main-thread dispatcher: work posted from any thread runs on the main loop at
// the start of the next frame, in posting order.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
public:
    // Thread-safe.
    void post(std::function<void()> work);
    // Runs everything posted before this call (work posted while running waits
    // for the next call). Main thread only. Returns how many ran.
    int runPending();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
