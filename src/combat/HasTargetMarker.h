// HasTargetMarker: An enemy engaging the hero; set by the enemy behaviour system,
// removed by the enemy states.
#pragma once

namespace zorvic::combat {

struct HasTargetMarker {};

}  // namespace zorvic::combat
