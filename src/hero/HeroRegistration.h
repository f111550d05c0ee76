// The hero's behaviours and systems, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::hero {

void RegisterHeroTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems);

}  // namespace zorvic::hero
