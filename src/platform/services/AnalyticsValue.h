// AnalyticsValue: one parameter value of an analytics event: null, a string, an
// integer, a float or a nested map of further values.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zorvic::platform {

class AnalyticsValue;

// An event's parameters, and the nested maps inside them.
using AnalyticsParameters = std::map<std::string, AnalyticsValue, std::less<>>;

class AnalyticsValue {
public:
    AnalyticsValue() = default;  // null
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(std::string text) : value_(std::move(text)) {}
    AnalyticsValue(std::string_view text) : value_(std::string(text)) {}
    AnalyticsValue(const char* text) : value_(std::string(text)) {}
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
        AnalyticsValue(I number)
        : value_(static_cast<std::int64_t>(number)) {}
    AnalyticsValue(double number) : value_(number) {}
    AnalyticsValue(AnalyticsParameters map);
    // Not a kind of its own; say "True" or 1 instead.
    AnalyticsValue(bool) = delete;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const std::string* AsString() const { return std::get_if<std::string>(&value_); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&value_); }
    const double* AsFloat() const { return std::get_if<double>(&value_); }
    const AnalyticsParameters* AsMap() const;

    bool operator==(const AnalyticsValue& other) const;

private:
    // Shared and never changed, so copies of big nested maps stay cheap.
    std::variant<std::monostate, std::string, std::int64_t, double,
                 std::shared_ptr<const AnalyticsParameters>>
        value_;
};

}  // namespace zorvic::platform
