// EnemyModels: the enemies' meshes in parts for EnemyRig to pose (a wolf's
// body, head, leg and tail; a torso, head, arm and leg with a weapon for each
// of the crossbowman, the bomber, the shaman and the golem), what they shoot
// (the crossbow bolt, the lobbed shell and its ground mark, the shaman's
// missile), the barricades that close the ways out of the start zone, the
// water and the band an aiming line is drawn with. Each part stands on its
// joint: limbs hang down from it, heads and torsos rise from it, weapons
// point forward (+z) from the hand.
#pragma once

#include <optional>

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

class EnemyModels {
public:
    // Nothing for a model that is not one of these.
    static std::optional<MeshData> Build(Model model);
};

}  // namespace zorvic::client
