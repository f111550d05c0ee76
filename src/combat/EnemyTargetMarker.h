// EnemyTargetMarker: the attack target is an enemy (not a node): the hero may
// crit it, splash it and knock it back, and locks onto it from farther away.
// Set beside AttackTargetComponent by whoever provides the enemy.
#pragma once

namespace zorvic::combat {

struct EnemyTargetMarker {};

}  // namespace zorvic::combat
