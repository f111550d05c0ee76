// The wallet's and the harvestable nodes' behaviour and system types, by the
// names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::economy {

void RegisterEconomyBehaviours(platform::BehaviourRegistry& behaviours);
void RegisterEconomySystems(platform::SystemRegistry& systems);

}  // namespace zorvic::economy
