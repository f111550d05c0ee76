// MemoryAnalytics: keeps reported events in memory, oldest first. With a
// capacity it keeps only the latest that many (the count of all events still
// grows), so a sink nobody reads, as in a long headless run, stays the same
// size however long the game plays; without one it keeps every event, for
// tests.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <string>

#include "platform/services/IAnalytics.h"

namespace zorvic::platform {

class MemoryAnalytics : public IAnalytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        bool operator==(const Event&) const = default;
    };
    static constexpr std::size_t kEveryEvent = std::numeric_limits<std::size_t>::max();

    explicit MemoryAnalytics(std::size_t capacity = kEveryEvent) : capacity_(capacity) {}

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        ++reported_;
        if (capacity_ == 0) return;
        if (events.size() == capacity_) events.pop_front();
        events.push_back({std::string(name), parameters});
    }

    std::size_t Capacity() const { return capacity_; }
    // Every event reported, kept or not.
    std::size_t Reported() const { return reported_; }

    std::deque<Event> events;

private:
    std::size_t capacity_;
    std::size_t reported_ = 0;
};

}  // namespace zorvic::platform
