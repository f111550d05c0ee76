#include "effects/CarriesEffectsMarker.h"

#include "combat/AttackTargetComponent.h"
#include "combat/IBuffable.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::effects {

void MarkCarryingEffects(combat::IBuffable& target) {
    const platform::SceneObject& object = target.Transform().GetSceneObject();
    platform::World* world = object.GetEntityWorld();
    const platform::Entity entity = object.GetEntity();
    // Only the pass's own targets: it alone takes the mark off, and the hero
    // (which runs its own effects) would keep it for good.
    if (world && world->IsAlive(entity) && world->Has<combat::AttackTargetComponent>(entity))
        world->Set<CarriesEffectsMarker>(entity);
}

}  // namespace zorvic::effects
