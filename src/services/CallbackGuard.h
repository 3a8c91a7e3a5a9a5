#pragma once
// CallbackGuard: wraps callbacks handed to platform clients so that they do
// nothing once their owner has gone.
//
// Platform answers arrive later, through the dispatcher; the owner may be
// destroyed meanwhile. Declare the guard as the owner's LAST member, so it is
// released first and every wrapped callback is dead before the members it
// touches go.

#include <memory>
#include <utility>

namespace services {

class CallbackGuard {
public:
    CallbackGuard() = default;
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;

    // A callable that forwards to `fn` while this guard lives.
    template <typename Fn>
    auto wrap(Fn fn) const {
        return [alive = std::weak_ptr<char>(token_), fn = std::move(fn)](auto&&... args) mutable {
            if (alive.lock())
                fn(std::forward<decltype(args)>(args)...);
        };
    }

    // Kills every callback wrapped so far; later wraps work again.
    void revokeAll() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace services
