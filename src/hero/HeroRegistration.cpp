#include "hero/HeroRegistration.h"

#include "core/AttackTargetProvider.h"
#include "economy/nodes/Resource.h"
#include "economy/nodes/ResourceProvider.h"
#include "economy/nodes/ResourceRefillSystem.h"
#include "hero/CameraFollowSystem.h"
#include "hero/HeroHealthView.h"
#include "hero/Player.h"
#include "hero/PlayerProvider.h"
#include "hero/PlayerSystem.h"
#include "hero/RespawnProvider.h"
#include "hero/TargetPointer.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/BehaviourRegistry.h"
#include "platform/SystemRegistry.h"

namespace zorvic::hero {

void RegisterHeroBehaviours(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<Player>("Player");
    behaviours.Register<PlayerProvider>("PlayerProvider");
    behaviours.Register<TargetPointer>("TargetPointer");
    behaviours.Register<VisualPlayerEquipment>("VisualPlayerEquipment");
    behaviours.Register<HeroHealthView>("HeroHealthView");
    behaviours.Register<economy::nodes::Resource>("Resource");
    behaviours.Register<economy::nodes::ResourceProvider>("ResourceProvider");
    behaviours.Register<RespawnProvider>("RespawnProvider");
    behaviours.Register<core::AttackTargetProvider>("AttackTargetProvider");
}

void RegisterHeroSystems(platform::SystemRegistry& systems) {
    systems.Register<PlayerSystem>("PlayerSystem");
    systems.Register<CameraFollowSystem>("CameraFollowSystem");
    systems.Register<economy::nodes::ResourceRefillSystem>("ResourceRefillSystem");
}

}  // namespace zorvic::hero
