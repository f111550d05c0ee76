// Epoch-aligned refresh periods: a daily period turns over at 00:00 UTC, not
// 24 hours after the stamp.
#pragma once

#include <cstdint>
#include <string>

namespace zorvic::core {

class LongExtension {
public:
    // True when now lies in a later period than the stamp. A stamp of 0 is always due.
    // A period of zero or less throws std::out_of_range (here and in CooldownString).
    static bool NeedRefresh(std::int64_t stamp, std::int64_t period);
    static bool NeedRefresh(std::int64_t stamp, std::int64_t period, std::int64_t now);

    // Time left until the end of the stamp's period: "mm:ss" with precision 2,
    // otherwise "hh:mm:ss". Negative once the period is over.
    static std::string CooldownString(std::int64_t stamp, std::int64_t period, int precision);
    static std::string CooldownString(std::int64_t stamp, std::int64_t period, int precision,
                                      std::int64_t now);
};

}  // namespace zorvic::core
