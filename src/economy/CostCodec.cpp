#include "economy/CostCodec.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/NumberText.h"

namespace zorvic::economy {

std::string CostCodec::ToText(const Cost& value) {
    std::string text = "{";
    for (const auto& [type, amount] : value.GetResources()) {
        if (text.size() > 1) text += ',';
        text += '"' + std::string(ResourceTypeName(type)) + "\":" + core::ToText(amount);
    }
    return text + "}";
}

bool CostCodec::CanStore(const Cost& value) {
    for (const auto& entry : value.GetResources()) {
        if (!std::isfinite(entry.second)) return false;
    }
    return true;
}

std::optional<Cost> CostCodec::Parse(std::string_view text) {
    // Ordered: the price's entries come back in the order they were written.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Cost cost;
    for (const auto& [name, amount] : json.items()) {
        const auto type = ParseResourceType(name);
        if (!type || !amount.is_number()) return std::nullopt;
        // Through the float parser: beyond float range is unreadable, not converted.
        const auto number = core::ParseFloat(amount.dump());
        if (!number || *number < 0) return std::nullopt;
        cost.Set(*type, *number);
    }
    return cost;
}

}  // namespace zorvic::economy
