// SpawnerWatch: which spawners the hero may be near, without a distance test
// for every spawner every frame. From a reference point it keeps for each
// spawner its slack: how far the hero may stray from the reference before that
// spawner can come within reach. A spawner whose slack is more than the hero's
// distance from the reference is out of reach for sure; the others are handed
// on (in the spawners' own order) for the exact test. A spawner that moved,
// changed size or came or went is measured again; the reference moves with the
// hero once he strays far from it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/View.h"

namespace zorvic::platform {
class Transform;
}

namespace zorvic::enemies {

class EnemySpawner;
struct EnemySpawnerComponent;

class SpawnerWatch {
public:
    // Beyond this distance from the reference every slack is measured anew.
    static constexpr float kRefreshDistance = 8;

    struct Near {
        platform::Entity entity;
        EnemySpawner* spawner;
    };

    SpawnerWatch() = default;
    explicit SpawnerWatch(platform::View<EnemySpawnerComponent> spawners) : spawners_(spawners) {}

    // The spawners that may have the hero within reach, in the view's order.
    const std::vector<Near>& MayReach(const platform::Vector3& hero);
    // Whether the entity still is one of the spawners (a frame's spawning
    // could in principle take one away).
    bool StillThere(platform::Entity entity) const;
    std::uint64_t Changes() const;

private:
    struct Entry {
        platform::Entity entity;
        const EnemySpawnerComponent* component = nullptr;
        EnemySpawner* spawner = nullptr;
        const platform::Transform* transform = nullptr;
        std::uint32_t version = 0;
        float reach = 0;
        float slack = 0;
    };

    void Collect();
    void Measure(Entry& entry) const;

    platform::View<EnemySpawnerComponent> spawners_;
    std::vector<Entry> entries_;
    std::vector<Near> near_;
    std::uint64_t changes_ = 0;
    bool collected_ = false;
    platform::Vector3 reference_{0};
};

}  // namespace zorvic::enemies
