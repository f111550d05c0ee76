/*
 * Reads the system's time through the C library.
 */
#include <ctime>

#include "platform/services/IClock.h"

namespace zorvic::platform {

std::int64_t SystemClock::UtcSeconds() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t SystemClock::LocalSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, summer time included: two hours ahead adds 7200.
    return static_cast<std::int64_t>(now) + local.tm_gmtoff;
}

}  // namespace zorvic::platform
