#include "buildings/BuildingsRegistration.h"

#include "buildings/LevelView.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::buildings {

void RegisterBuildingsTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& /*systems*/) {
    behaviours.Register<LevelView>("LevelView");
}

}  // namespace zorvic::buildings
