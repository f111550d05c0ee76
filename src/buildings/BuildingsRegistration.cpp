#include "buildings/BuildingsRegistration.h"

#include "buildings/LevelView.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::buildings {

void RegisterBuildingsBehaviours(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<LevelView>("LevelView");
}

}  // namespace zorvic::buildings
