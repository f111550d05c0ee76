// Event: a list of callbacks raised after a change. Handlers are added and
// removed by handle; raising an empty event is fine, and handlers may add or
// remove handlers (themselves included) while the event is being raised.
//
// Subscription: the RAII form. Subscribe returns one; the handler stays until
// the subscription is reset or destroyed, and a subscription that outlives its
// event (or one moved elsewhere) does the right thing: it removes the handler
// from wherever the event now is, or does nothing once the event is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zorvic::platform {

using EventHandle = std::uint64_t;

namespace detail {
// Where an event is now; it lives as long as the event and follows its moves.
struct EventAnchor {
    void* event;
    bool (*remove)(void* event, EventHandle handle);
};
}  // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept
        : anchor_(std::move(other.anchor_)), handle_(std::exchange(other.handle_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            anchor_ = std::move(other.anchor_);
            handle_ = std::exchange(other.handle_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the handler, if its event is still there.
    void Reset() {
        if (auto anchor = anchor_.lock()) anchor->remove(anchor->event, handle_);
        anchor_.reset();
        handle_ = 0;
    }
    // Whether the handler is subscribed to an event that is still there.
    bool Active() const { return handle_ != 0 && !anchor_.expired(); }

private:
    template <class... Args>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventAnchor> anchor, EventHandle handle)
        : anchor_(std::move(anchor)), handle_(handle) {}

    std::weak_ptr<detail::EventAnchor> anchor_;
    EventHandle handle_ = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() = default;
    // A copy holds the same handlers but no subscription reaches it.
    Event(const Event& other)
        : entries_(other.entries_), added_(other.added_), lastHandle_(other.lastHandle_) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            entries_ = other.entries_;
            added_ = other.added_;
            lastHandle_ = other.lastHandle_;
            unsettled_ = true;
            Settle();
        }
        return *this;
    }
    // A moved event takes its subscriptions along.
    Event(Event&& other) noexcept
        : entries_(std::move(other.entries_)),
          added_(std::move(other.added_)),
          lastHandle_(other.lastHandle_),
          anchor_(std::move(other.anchor_)) {
        if (anchor_) anchor_->event = this;
    }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            entries_ = std::move(other.entries_);
            added_ = std::move(other.added_);
            lastHandle_ = other.lastHandle_;
            anchor_ = std::move(other.anchor_);
            if (anchor_) anchor_->event = this;
        }
        return *this;
    }

    Subscription Subscribe(Handler handler) {
        if (!anchor_) {
            anchor_ = std::make_shared<detail::EventAnchor>(detail::EventAnchor{
                this,
                [](void* event, EventHandle handle) { return static_cast<Event*>(event)->Remove(handle); }});
        }
        return Subscription(anchor_, Add(std::move(handler)));
    }

    EventHandle Add(Handler handler) {
        const EventHandle handle = ++lastHandle_;
        // While raising, the list must not move under the running handler:
        // new handlers wait aside and take part from the next raise on.
        (raising_ > 0 ? added_ : entries_).push_back({handle, std::move(handler)});
        if (raising_ > 0) unsettled_ = true;
        return handle;
    }

    // Returns false when the handle is not (or no longer) subscribed.
    bool Remove(EventHandle handle) {
        for (auto* list : {&entries_, &added_}) {
            for (auto& entry : *list) {
                if (entry.handle == handle && !entry.removed) {
                    entry.removed = true;  // kept alive: it may be the handler running now
                    unsettled_ = true;
                    Settle();
                    return true;
                }
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        // Handlers run in place: raising copies nothing, so a do-nothing handler costs a call.
        Raising raising(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries_[i].removed) entries_[i].handler(args...);
        }
    }

    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto* list : {&entries_, &added_}) {
            for (const auto& entry : *list) n += entry.removed ? 0 : 1;
        }
        return n;
    }

    void Clear() {
        for (auto* list : {&entries_, &added_}) {
            for (auto& entry : *list) entry.removed = true;
        }
        unsettled_ = true;
        Settle();
    }

private:
    struct Entry {
        EventHandle handle;
        Handler handler;
        bool removed = false;
    };

    // Also when a handler throws, the event is left usable.
    struct Raising {
        explicit Raising(Event& event) : event(event) { ++event.raising_; }
        ~Raising() {
            --event.raising_;
            event.Settle();
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        Event& event;
    };

    // Drops removed handlers and admits added ones, once nothing is being raised.
    void Settle() {
        if (raising_ > 0 || !unsettled_) return;
        unsettled_ = false;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (auto& entry : added_) {
            if (!entry.removed) entries_.push_back(std::move(entry));
        }
        added_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    EventHandle lastHandle_ = 0;
    int raising_ = 0;
    bool unsettled_ = false;
    std::shared_ptr<detail::EventAnchor> anchor_;  // made by the first Subscribe
};

}  // namespace zorvic::platform
