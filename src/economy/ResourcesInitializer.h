// Builds the wallet's entries when its scene object is created, before any
// other user of the wallet runs, and registers the wallet for them.
#pragma once

#include "economy/ResourcesData.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::economy {

class ResourcesInitializer : public platform::Behaviour {
public:
    explicit ResourcesInitializer(ResourcesData& wallet) : wallet_(wallet) {}

    // For every kind in ascending order: a fresh entry bound to the kind's key
    // (replacing any entry the asset had) and the kind's name in ResourceTypes.
    static void Fill(ResourcesData& wallet);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ResourcesData& wallet_;
};

}  // namespace zorvic::economy
