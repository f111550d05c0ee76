// The items feature's behaviours, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::items {

void RegisterItemsTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems);

}  // namespace zorvic::items
