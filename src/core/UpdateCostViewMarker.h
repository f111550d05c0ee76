// UpdateCostViewMarker: A building whose cost label is refreshed every frame until it completes.
#pragma once

namespace zorvic::core {

struct UpdateCostViewMarker {};

}  // namespace zorvic::core
