// Event: a list of callbacks raised after a change. Handlers are added and
// removed by handle; raising an empty event is fine, and handlers may add or
// remove handlers (themselves included) while the event is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zorvic::platform {

using EventHandle = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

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
};

}  // namespace zorvic::platform
