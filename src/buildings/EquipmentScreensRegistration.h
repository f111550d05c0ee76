// The equipment screens' behaviours (equipment window, item pages and views,
// stats, tools and merge windows) by the names scene data uses; part of the
// buildings' registration.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
}

namespace zorvic::buildings {

void RegisterEquipmentScreens(platform::BehaviourRegistry& behaviours);

}  // namespace zorvic::buildings
