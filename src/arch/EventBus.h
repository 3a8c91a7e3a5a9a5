#pragma once
// EventBus: one type-keyed bus for the whole game.
//
// subscribe<E>(fn) receives every E sent. An event type may declare
// `using Family = SomeInterface;` (and derive from it); it is then also
// delivered to subscribers of SomeInterface, after the subscribers of E.
// Families chain: a family may declare a Family of its own.
//
// send() delivers now (re-entrant, see Signal). post() queues the event and
// flushPosted() delivers the queue at the end of the frame, for senders that
// sit inside a loop they must not disturb.

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "arch/Connection.h"
#include "arch/Signal.h"

namespace arch {

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <typename E>
    [[nodiscard]] Connection subscribe(std::function<void(const E&)> fn) {
        return channel<E>().connect(std::move(fn));
    }

    template <typename E>
    void send(const E& event) {
        if (auto* c = findChannel<E>())
            c->emit(event);
        if constexpr (requires { typename E::Family; }) {
            using F = typename E::Family;
            static_assert(std::is_base_of_v<F, E>, "an event derives from its Family");
            send<F>(static_cast<const F&>(event));
        }
    }

    template <typename E>
    void post(E event) {
        auto shared = std::make_shared<E>(std::move(event));
        posted_.push_back([this, shared] { send<E>(*shared); });
    }

    // Delivers everything posted so far; events posted meanwhile wait for the
    // next flush, so a handler that posts cannot loop forever within one frame.
    void flushPosted() {
        auto queue = std::move(posted_);
        posted_.clear();
        for (auto& deliver : queue)
            deliver();
    }
    std::size_t postedCount() const { return posted_.size(); }

    // Number of live subscribers of exactly E (not of its family).
    template <typename E>
    std::size_t subscriberCount() const {
        auto it = channels_.find(std::type_index(typeid(E)));
        if (it == channels_.end())
            return 0;
        return static_cast<const Channel<E>&>(*it->second).signal.size();
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <typename E>
    struct Channel : ChannelBase {
        Signal<const E&> signal;
    };

    template <typename E>
    Signal<const E&>& channel() {
        auto& slot = channels_[std::type_index(typeid(E))];
        if (!slot)
            slot = std::make_unique<Channel<E>>();
        return static_cast<Channel<E>&>(*slot).signal;
    }
    template <typename E>
    Signal<const E&>* findChannel() {
        auto it = channels_.find(std::type_index(typeid(E)));
        return it == channels_.end() ? nullptr : &static_cast<Channel<E>&>(*it->second).signal;
    }

    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> channels_;
    std::vector<std::function<void()>> posted_;
};

// The game's one bus. Lives for the process.
EventBus& bus();

}  // namespace arch
