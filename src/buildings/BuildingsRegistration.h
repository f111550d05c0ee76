// The buildings' behaviour types, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
}

namespace zorvic::buildings {

void RegisterBuildingsBehaviours(platform::BehaviourRegistry& behaviours);

}  // namespace zorvic::buildings
