// NodeTargetMarker: the attack target is a harvestable node (a tree or a
// stone), which takes no critical hits and pays no per-hit resources. Set
// beside AttackTargetComponent by the node's provider.
#pragma once

namespace zorvic::combat {

struct NodeTargetMarker {};

}  // namespace zorvic::combat
