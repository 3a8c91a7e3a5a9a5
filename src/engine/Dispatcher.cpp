#include "engine/Dispatcher.h"

#include <utility>

namespace engine {

void Dispatcher::post(std::function<void()> work) {
    if (!work)
        return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

int Dispatcher::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    // Run outside the lock: work may post more, which waits for the next call.
    for (auto& work : batch)
        work();
    return static_cast<int>(batch.size());
}

bool Dispatcher::empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace engine
