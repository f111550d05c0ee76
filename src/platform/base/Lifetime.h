// Lifetime: lets long-lived helpers (tweens, trigger zones, views) tell that the
// object they point at has been destroyed, so they never touch freed memory.
// An object holds a Lifetime member; others keep a LifetimeWatch of it.
#pragma once

#include <memory>

namespace zorvic::platform {

class LifetimeWatch {
public:
    LifetimeWatch() = default;  // watches nothing: never alive
    bool Alive() const { return !token_.expired(); }
    explicit operator bool() const { return Alive(); }
    // Whether both watch the same object (also after it is gone).
    bool SameAs(const LifetimeWatch& other) const {
        return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
    }

private:
    friend class Lifetime;
    explicit LifetimeWatch(std::weak_ptr<const char> token) : token_(std::move(token)) {}
    std::weak_ptr<const char> token_;
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<const char>('\0')) {}
    // A copy or move is a different object at another address: it gets its own
    // token, and watchers of the original keep watching the original.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    LifetimeWatch Watch() const { return LifetimeWatch(token_); }

    // Ends the life early (an object that is "destroyed" but whose memory is
    // kept, like a pooled or deferred-deleted one). Watchers see it gone.
    void End() { token_.reset(); }
    void Renew() { token_ = std::make_shared<const char>('\0'); }
    bool Ended() const { return token_ == nullptr; }

private:
    std::shared_ptr<const char> token_;
};

}  // namespace zorvic::platform
