// ModelLibrary: builds every Model's mesh in code. The hero's parts have their
// origin at their joint (hip, neck, shoulder, grip) so HeroRig can pose them;
// everything else stands on its origin. Trees are about 3.7 units tall, the
// hero 1.8, a normal stone 1.
#pragma once

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

struct ModelLook {
    bool lit = true;       // shaded by the sun; markers and shadows are not
    bool blended = false;  // drawn after the opaque pass, without depth writes
};

class ModelLibrary {
public:
    static MeshData Build(Model model);
    static ModelLook Look(Model model);
};

}  // namespace zorvic::client
