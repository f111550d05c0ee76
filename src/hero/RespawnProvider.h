// RespawnProvider: marks its object as a point where the hero comes back
// after dying.
#pragma once

#include "core/RespawnComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::hero {

class RespawnProvider : public platform::Provider<core::RespawnComponent> {
protected:
    void Capture(core::RespawnComponent& component) override { component.transform = &GetTransform(); }
};

}  // namespace zorvic::hero
