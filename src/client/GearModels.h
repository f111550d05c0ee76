// GearModels: the item meshes. A drop on the ground (a crystal over a ring)
// and its beam of light; the worn gear, each with its origin at the rig joint
// it sits on (the hand for weapons and gloves, the neck for helmets, the hip
// for armour, the hip of a leg for boots); the glow of a weapon's element.
// Their metal is near white so that the rarity's tint colours it.
#pragma once

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

class GearModels {
public:
    static MeshData Build(Model model);
};

}  // namespace zorvic::client
