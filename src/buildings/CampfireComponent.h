// CampfireComponent: The campfire.
#pragma once

namespace zorvic::buildings {
class Campfire;
}

namespace zorvic::buildings {

struct CampfireComponent {
    buildings::Campfire* campfire = nullptr;
};

}  // namespace zorvic::buildings
