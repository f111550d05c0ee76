/*
 * Ties each hero behaviour and system type to a string name in the registries passed in, so that
 * they can be asked for by that name. Both registries belong to the caller and are only filled
 * here.
 */
#include "hero/HeroRegistration.h"

#include "hero/AttackTargetProvider.h"
#include "hero/CameraFollowSystem.h"
#include "hero/CameraProvider.h"
#include "hero/HeroHealthView.h"
#include "hero/Player.h"
#include "hero/PlayerProvider.h"
#include "hero/PlayerSystem.h"
#include "hero/RespawnProvider.h"
#include "hero/SynchronizeTransformPositionSystem.h"
#include "hero/TargetPointer.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::hero {

// The names are plain strings, not derived from the classes: renaming a class leaves existing data
// readable, while changing a string breaks the data that uses it.
void RegisterHeroTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<Player>("Player");
    behaviours.Register<PlayerProvider>("PlayerProvider");
    behaviours.Register<TargetPointer>("TargetPointer");
    behaviours.Register<VisualPlayerEquipment>("VisualPlayerEquipment");
    behaviours.Register<HeroHealthView>("HeroHealthView");
    behaviours.Register<RespawnProvider>("RespawnProvider");
    behaviours.Register<AttackTargetProvider>("AttackTargetProvider");
    behaviours.Register<CameraProvider>("CameraProvider");
    systems.Register<PlayerSystem>("PlayerSystem");
    systems.Register<CameraFollowSystem>("CameraFollowSystem");
    systems.Register<SynchronizeTransformPositionSystem>("SynchronizeTransformPositionSystem");
}

}  // namespace zorvic::hero
