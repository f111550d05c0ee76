// Every feature's behaviour and system types, registered once per run so scene
// data can name them. A new feature adds its registration here.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::app {

void RegisterGameTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems);

}  // namespace zorvic::app
