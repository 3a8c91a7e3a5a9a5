#pragma once
// Connection: the handle every registration returns; Lifetime: a bag of them.
//
// A connection is move-only and disconnects when destroyed, so a subscriber
// that keeps its connections as members can never be called after it dies.
// Disconnecting twice, or after the registry is gone, does nothing and
// returns false.

#include <memory>
#include <vector>

namespace arch {

namespace detail {
// Shared between a registry entry and its handle. The registry owns it; the
// handle watches it. `active` is cleared by disconnect, and dispatch skips
// inactive entries, even ones already taken into a snapshot.
struct Slot {
    bool active = true;
    virtual ~Slot() = default;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    // Stops further calls. False when already disconnected or never connected.
    bool disconnect() {
        auto slot = slot_.lock();
        slot_.reset();
        if (!slot || !slot->active)
            return false;
        slot->active = false;
        return true;
    }
    bool connected() const {
        auto slot = slot_.lock();
        return slot && slot->active;
    }

private:
    std::weak_ptr<detail::Slot> slot_;
};

// Holds the connections of one owner. Declare it as the owner's last member,
// so it is destroyed first, before anything its callbacks touch.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { reset(); }

    void add(Connection c) { connections_.push_back(std::move(c)); }
    Lifetime& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    // Disconnects everything held so far.
    void reset() {
        // Move out first: a disconnect may run code that adds to this lifetime.
        auto old = std::move(connections_);
        connections_.clear();
        for (auto& c : old)
            c.disconnect();
    }
    std::size_t size() const { return connections_.size(); }

private:
    std::vector<Connection> connections_;
};

}  // namespace arch
