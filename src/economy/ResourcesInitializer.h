// Builds the wallet's entries when its scene object is created, before any
// other user of the wallet runs.
#pragma once

#include "economy/ResourcesData.h"

namespace zorvic::economy {

class ResourcesInitializer {
public:
    explicit ResourcesInitializer(ResourcesData& wallet) : wallet_(wallet) {}

    // For every kind in ascending order: a fresh entry bound to the kind's key
    // (replacing any entry the asset had) and the kind's name in ResourceTypes.
    void OnCreate();

private:
    ResourcesData& wallet_;
};

}  // namespace zorvic::economy
