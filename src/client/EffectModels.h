// EffectModels: the looks of effects on fighters: the ring of stars over a
// stunned head, one stretch of a lightning arc (a thin bright bar one unit
// long along +z, stretched and turned between two points) and one piece of a
// particle burst (a white ball one unit across, tinted where it is drawn).
#pragma once

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

class EffectModels {
public:
    static MeshData Build(Model model);
};

}  // namespace zorvic::client
