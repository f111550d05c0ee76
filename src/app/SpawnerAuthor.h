// The spawner side of `zorvic author`: Balance then ResourceGenerate over one
// spawner of a scene file, written into its own fields. Between the two the
// enemy kind's own reach (the kindStats of the Enemy on its template: a
// crossbowman's range, a golem's slow blows) is laid over the melee reach
// Balance gives every kind. Spawners marked inHandSettings are left alone.
#pragma once

#include <filesystem>

#include "app/AuthoredBehaviour.h"

namespace zorvic::platform {
class Random;
}

namespace zorvic::app {

struct SpawnerCounts {
    int balanced = 0;
    int inHand = 0;
};

void AuthorSpawner(AuthoredBehaviour& spawner, const std::filesystem::path& dataDir, platform::Random& random,
                   SpawnerCounts& counts);

}  // namespace zorvic::app
