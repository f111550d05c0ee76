#include "effects/CarriesEffectsMarker.h"

#include "combat/IBuffable.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::effects {

void MarkCarryingEffects(combat::IBuffable& target) {
    const platform::SceneObject& object = target.Transform().GetSceneObject();
    platform::World* world = object.GetEntityWorld();
    const platform::Entity entity = object.GetEntity();
    if (world && world->IsAlive(entity)) world->Set<CarriesEffectsMarker>(entity);
}

}  // namespace zorvic::effects
