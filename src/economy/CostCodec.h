// How a price is kept in a saved value: a JSON object of resource names and
// amounts in the price's order, {"Gold":120,"Wood":4.5}. A text with an
// unknown name, or an amount that is negative or not a float, is unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SavableCodecs.h"
#include "economy/Cost.h"

namespace zorvic::economy {

struct CostCodec : core::TextCodec<CostCodec, Cost> {
    using Type = Cost;
    using ChangedEvent = core::NoChangeEvent;
    static constexpr std::string_view kTypeName = "price";
    static Type Default() { return {}; }
    static std::string ToText(const Cost& value);
    static std::optional<Cost> Parse(std::string_view text);
    static bool CanStore(const Cost& value);
    static void Raise(ChangedEvent&, const Cost&) {}
};

}  // namespace zorvic::economy
