// The wallet's behaviour types, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
}  // namespace zorvic::platform

namespace zorvic::economy {

void RegisterEconomyBehaviours(platform::BehaviourRegistry& behaviours);

}  // namespace zorvic::economy
