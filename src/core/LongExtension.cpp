/*
 * Answers whether a periodic refresh is due and how long until the next one. Periods are fixed
 * slots counted from second 0 of the time base, not spans that begin at the stamp. The overloads
 * without now fill in NowSeconds(), and those with it do the work.
 */
#include "core/LongExtension.h"

#include <stdexcept>

#include "core/FloatExtension.h"

namespace zorvic::core {

namespace {

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string TwoDigits(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 2) digits.insert(0, "0");
    return n < 0 ? "-" + digits : digits;
}

// Periods are whole seconds; one of zero or less has no rule (and would divide by zero).
void CheckPeriod(std::int64_t period) {
    if (period <= 0) throw std::out_of_range("period must be positive, got " + std::to_string(period));
}

}  // namespace

bool LongExtension::NeedRefresh(std::int64_t stamp, std::int64_t period) {
    return NeedRefresh(stamp, period, NowSeconds());
}

bool LongExtension::NeedRefresh(std::int64_t stamp, std::int64_t period, std::int64_t now) {
    CheckPeriod(period);
    // Compares slot numbers, not elapsed time: with a period of 60, stamp 119 and now 120 give 2 -
    // 1, so a refresh is due after one second.
    return (now / period) - (stamp / period) > 0;
}

std::string LongExtension::CooldownString(std::int64_t stamp, std::int64_t period, int precision) {
    return CooldownString(stamp, period, precision, NowSeconds());
}

std::string LongExtension::CooldownString(std::int64_t stamp, std::int64_t period, int precision,
                                          std::int64_t now) {
    CheckPeriod(period);
    // The end of the stamp's slot minus now: stamp 100, period 60 and now 110 give 120 - 110 = 10.
    const std::int64_t remaining = period * ((stamp / period) + 1) - now;
    // Minutes are not capped at 59 in this form: 3700 seconds gives "61:40", where the three-part
    // form gives "01:01:40".
    if (precision == 2) return TwoDigits(remaining / 60) + ":" + TwoDigits(remaining % 60);
    const std::int64_t hours = remaining / 3600;
    const std::int64_t minutes = remaining / 60 - hours * 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(remaining % 60);
}

}  // namespace zorvic::core
