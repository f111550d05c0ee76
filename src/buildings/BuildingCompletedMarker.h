// BuildingCompletedMarker: A building whose construction just finished, for the building system.
#pragma once

namespace zorvic::buildings {

struct BuildingCompletedMarker {};

}  // namespace zorvic::buildings
