// BuildingCompletedMarker: A building whose construction just finished, for the building system.
#pragma once

namespace zorvic::core {

struct BuildingCompletedMarker {};

}  // namespace zorvic::core
