// UpdateCostViewMarker: A building whose cost label is refreshed every frame until it completes.
#pragma once

namespace zorvic::buildings {

struct UpdateCostViewMarker {};

}  // namespace zorvic::buildings
