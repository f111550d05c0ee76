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
        EventHandle handle = ++lastHandle_;
        entries_.push_back({handle, std::move(handler)});
        return handle;
    }

    // Returns false when the handle is not (or no longer) subscribed.
    bool Remove(EventHandle handle) {
        for (auto& entry : entries_) {
            if (entry.handle == handle && entry.handler) {
                entry.handler = nullptr;
                needsCompaction_ = true;
                if (raising_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) {
        ++raising_;
        // Handlers added while raising wait for the next raise.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].handler) {
                Handler handler = entries_[i].handler;  // survives its own removal
                handler(args...);
            }
        }
        if (--raising_ == 0 && needsCompaction_) Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += entry.handler ? 1 : 0;
        return n;
    }

    void Clear() {
        for (auto& entry : entries_) entry.handler = nullptr;
        needsCompaction_ = true;
        if (raising_ == 0) Compact();
    }

private:
    struct Entry {
        EventHandle handle;
        Handler handler;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        needsCompaction_ = false;
    }

    std::vector<Entry> entries_;
    EventHandle lastHandle_ = 0;
    int raising_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace zorvic::platform
