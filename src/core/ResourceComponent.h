// ResourceComponent: A harvestable node (tree or stone).
#pragma once

// The node lives in its own namespace: economy::Resource is the wallet entry.
namespace zorvic::economy::nodes {
class Resource;
}

namespace zorvic::core {

struct ResourceComponent {
    economy::nodes::Resource* resource = nullptr;
};

}  // namespace zorvic::core
