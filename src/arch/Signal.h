#pragma once
// Signal: an ordered list of callbacks, safe against changes during a call.
//
// emit() walks a snapshot of the callbacks and skips any disconnected in the
// meantime, so a callback may disconnect itself or others, connect new ones
// (they run from the next emit), or emit again (re-entrant).

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "arch/Connection.h"

namespace arch {

template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        // Handles that outlive the signal must see themselves disconnected.
        for (auto& e : entries_)
            e->active = false;
    }

    [[nodiscard]] Connection connect(Callback fn) {
        auto entry = std::make_shared<Entry>(std::move(fn));
        entries_.push_back(entry);
        return Connection(std::weak_ptr<detail::Slot>(entry));
    }

    void emit(Args... args) {
        // The snapshot keeps every entry alive for the duration of this emit.
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        ++depth_;
        for (auto& e : snapshot) {
            if (e->active)
                e->fn(args...);
        }
        --depth_;
        if (depth_ == 0)
            compact();
    }

    bool empty() const {
        for (auto& e : entries_) {
            if (e->active)
                return false;
        }
        return true;
    }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            n += e->active ? 1 : 0;
        return n;
    }
    void disconnectAll() {
        for (auto& e : entries_)
            e->active = false;
        if (depth_ == 0)
            compact();
    }

private:
    struct Entry : detail::Slot {
        explicit Entry(Callback f) : fn(std::move(f)) {}
        Callback fn;
    };

    void compact() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace arch
