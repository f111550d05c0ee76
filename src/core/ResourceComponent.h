// ResourceComponent: A harvestable node (tree or stone).
#pragma once

namespace zorvic::economy {
class ResourceNode;
}

namespace zorvic::core {

struct ResourceComponent {
    economy::ResourceNode* resource = nullptr;
};

}  // namespace zorvic::core
