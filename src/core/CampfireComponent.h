// CampfireComponent: The campfire.
#pragma once

namespace zorvic::buildings {
class Campfire;
}

namespace zorvic::core {

struct CampfireComponent {
    buildings::Campfire* campfire = nullptr;
};

}  // namespace zorvic::core
