#include "buildings/BuildingsRegistration.h"

#include "buildings/LevelView.h"
#include "platform/BehaviourRegistry.h"

namespace zorvic::buildings {

void RegisterBuildingsBehaviours(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<LevelView>("LevelView");
}

}  // namespace zorvic::buildings
