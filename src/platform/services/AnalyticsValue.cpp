/*
 * Stores nested maps behind a shared pointer, yet compares them by content.
 */
#include "platform/services/AnalyticsValue.h"

namespace zorvic::platform {

AnalyticsValue::AnalyticsValue(AnalyticsParameters map)
    : value_(std::make_shared<const AnalyticsParameters>(std::move(map))) {}

const AnalyticsParameters* AnalyticsValue::AsMap() const {
    const auto* map = std::get_if<std::shared_ptr<const AnalyticsParameters>>(&value_);
    return map ? map->get() : nullptr;
}

bool AnalyticsValue::operator==(const AnalyticsValue& other) const {
    const AnalyticsParameters* mine = AsMap();
    const AnalyticsParameters* theirs = other.AsMap();
    // The variant's own comparison would compare map pointers by address, making equal maps built
    // separately differ. A map never equals a non-map.
    if (mine || theirs) return mine && theirs && *mine == *theirs;
    return value_ == other.value_;
}

}  // namespace zorvic::platform
