#include "core/FloatExtension.h"

#include <array>
#include <cmath>

#include "core/NumberText.h"
#include "platform/base/Service.h"
#include "platform/services/IClock.h"

namespace zorvic::core {

namespace {

// Thousands exponent of a value >= 1, from the truncated decimal logarithm.
int DecimalExponent(double val) {
    return static_cast<int>(std::log10(val));
}

double PowerOfTen(int exponent) {
    return std::pow(10.0, exponent);
}

// An amount that overflowed (or a broken sum) still gets a text instead of an
// out-of-range suffix look-up.
std::string NonFiniteText(float val) {
    if (std::isnan(val)) return "NaN";
    return val > 0 ? "\u221e" : "-\u221e";
}

}  // namespace

std::string FloatExtension::Format(float val) {
    if (!std::isfinite(val)) return NonFiniteText(val);
    if (val == 0) return "0";
    if (val < 0) return "-" + Format(-val);
    if (val < 1) return FormatGeneral(val, 1);
    const int e = DecimalExponent(val);
    const float scaled = static_cast<float>(val / PowerOfTen(3 * (e / 3)));
    std::string s = FormatGeneral(scaled, 7);
    // Seven digits can round 999.99997 up to "1000"; the text is cut, never rounded up.
    if (s.size() >= 4 && s.compare(0, 4, "1000") == 0) s = "999.9999";
    const std::size_t keep = e % 3 == 2 ? 3 : 4;
    if (s.size() > keep) s.resize(keep);
    s.append(Digits[static_cast<std::size_t>(e / 3)]);
    return s;
}

std::string FloatExtension::NiceNumber(float val) {
    if (!std::isfinite(val)) return NonFiniteText(val);
    if (val == 0) return "0";
    if (val < 1) return FormatGeneral(val, 1);
    const int e = DecimalExponent(std::fabs(val));
    if (e >= -2 && e <= 2) return FormatGeneral(std::round(static_cast<double>(val)), 7);
    int thousands = e / 3;
    double scaled = val / PowerOfTen(3 * thousands);
    // Three digits round 999.5 and up to 1000: that is one of the next suffix,
    // not "1E+03" of this one.
    if (scaled >= 999.5 && static_cast<std::size_t>(thousands + 1) < Digits.size()) {
        ++thousands;
        scaled /= 1000;
    }
    return FormatGeneral(scaled, 3) + std::string(Digits[static_cast<std::size_t>(thousands)]);
}

std::int64_t FloatExtension::TotalSeconds(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
}

float FloatExtension::MakeItCute(float val) {
    const float rest = std::fmod(val, 10.0f);
    return std::nearbyint(val - rest);
}

float FloatExtension::CircleNumber(float val) {
    // No leading digit to go by: zero, negative and non-finite values are only
    // rounded to whole numbers.
    if (!(val > 0) || !std::isfinite(val)) return std::nearbyint(val);
    const int p = static_cast<int>(std::log10(static_cast<double>(val)));
    const int d = static_cast<int>(val / PowerOfTen(p));
    double step = 1;
    if (d == 1 || d == 2) {
        step = PowerOfTen(p - 1);
    } else if (d >= 3 && d <= 5) {
        step = 0.5 * PowerOfTen(p);
    } else if (d > 5) {
        step = PowerOfTen(p);
    }
    return static_cast<float>(step * std::nearbyint(val / step));
}

std::int64_t NowSeconds() {
    if (const auto* clock = platform::Service<platform::IClock>::Find()) return clock->UtcSeconds();
    return FloatExtension::TotalSeconds(std::chrono::system_clock::now());
}

}  // namespace zorvic::core
