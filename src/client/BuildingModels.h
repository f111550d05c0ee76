// BuildingModels: the buildings' meshes, made in code like the rest of the
// world: a building site, the training base, the mines (wood, stone, and the
// three ore mines), the campfire lit and out with its flames, a stream with
// its bridge built and broken and the stakes that bar the way, and the
// houses. Each stands on its origin, about 3 units across.
#pragma once

#include <optional>

#include "client/MeshData.h"
#include "client/Model.h"

namespace zorvic::client {

class BuildingModels {
public:
    // Nothing for a model that is not a building's.
    static std::optional<MeshData> Build(Model model);
};

}  // namespace zorvic::client
