// IAnalytics: where the game reports what players do. An event has a name and
// parameters; reporting never fails the caller.
#pragma once

#include <string_view>

#include "platform/services/AnalyticsValue.h"

namespace zorvic::platform {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace zorvic::platform
