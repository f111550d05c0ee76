// MemoryAnalytics: keeps every reported event in memory, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/services/IAnalytics.h"

namespace zorvic::platform {

class MemoryAnalytics : public IAnalytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        bool operator==(const Event&) const = default;
    };

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    std::vector<Event> events;
};

}  // namespace zorvic::platform
