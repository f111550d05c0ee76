// DisabledTargetMarker: Not to be targeted: an exhausted node, a dead enemy, or set by the hero system.
// Removed when the node regrows or the enemy respawns.
#pragma once

namespace zorvic::combat {

struct DisabledTargetMarker {};

}  // namespace zorvic::combat
