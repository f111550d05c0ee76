/*
 * Builds the hero's PlayerComponent from scene data, links it with the Player on the same object
 * and puts the hero back at its saved position once the entity exists.
 */
#include "hero/PlayerProvider.h"

#include "hero/Player.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::hero {

void PlayerProvider::ReadFields(platform::FieldReader& reader) {
    reader.Read("targetLockRadius", value.targetLockRadius);
    reader.Read("attackRadius", value.attackRadius);
    reader.ReadOptional("splashDistance", value.splashDistance);
}

void PlayerProvider::Capture(PlayerComponent& component) {
    // A player already set is kept.
    if (!component.player) component.player = GetSceneObject().GetBehaviour<Player>();
}

void PlayerProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    auto& component = world.Get<PlayerComponent>(entity);
    Player* player = component.player;
    if (!player) return;
    player->entity = entity;
    platform::NavMeshAgent* agent =
        player->navMeshAgent ? player->navMeshAgent : GetSceneObject().GetBehaviour<platform::NavMeshAgent>();
    const bool agentWasEnabled = agent && agent->IsEnabled();
    // The agent is off while the hero is moved, so it cannot work against the jump; it comes back
    // on only if it was on before.
    if (agent) agent->SetEnabled(false);
    const platform::Vector3 saved = component.lastPosition.Value();
    // Zero stands for nothing saved: the authored position is then stored instead.
    if (saved == platform::Vector3(0)) {
        component.lastPosition.SetValue(GetTransform().Position());
    } else {
        GetTransform().SetPosition(saved);
    }
    if (agent && agentWasEnabled) agent->SetEnabled(true);
}

}  // namespace zorvic::hero
