// BuildingComponent: A building of the world.
#pragma once

namespace zorvic::buildings {
class ABuilding;
}

namespace zorvic::platform {
class Transform;
}

namespace zorvic::buildings {

struct BuildingComponent {
    platform::Transform* transform = nullptr;
    buildings::ABuilding* building = nullptr;
};

}  // namespace zorvic::buildings
