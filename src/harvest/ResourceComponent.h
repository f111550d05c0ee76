// ResourceComponent: A harvestable node (tree or stone).
#pragma once

namespace zorvic::harvest {

class Resource;

struct ResourceComponent {
    Resource* resource = nullptr;
};

}  // namespace zorvic::harvest
