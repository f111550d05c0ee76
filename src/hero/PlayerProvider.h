// PlayerProvider: the hero's entry in the world. When the entity is made it
// tells the hero its entity and puts the hero where it was last saved (or, on
// a new game, saves where it starts).
#pragma once

#include "hero/PlayerComponent.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Provider.h"

namespace zorvic::hero {

class PlayerProvider : public platform::Provider<PlayerComponent> {
public:
    void ReadFields(platform::FieldReader& reader);

protected:
    void Capture(PlayerComponent& component) override;
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
};

}  // namespace zorvic::hero
