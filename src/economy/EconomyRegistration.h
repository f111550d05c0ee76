// The wallet's behaviour types, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::economy {

void RegisterEconomyTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems);

}  // namespace zorvic::economy
