// One wallet entry: a resource kind and its saved amount. The amount holder is
// shared: views, shops and rewards take it from the wallet, read it, add to it
// and subscribe to its change event, so it outlives any one of them.
#pragma once

#include <memory>

#include "core/Savable.h"
#include "economy/ResourceType.h"

namespace zorvic::economy {

class Resource {
public:
    // Binds the amount to the key named after the kind, default 0.
    explicit Resource(ResourceType type);

    ResourceType type;
    std::shared_ptr<core::SavableFloat> amount;
};

}  // namespace zorvic::economy
