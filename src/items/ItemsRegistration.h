// The items feature's behaviours, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
}

namespace zorvic::items {

void RegisterItemsBehaviours(platform::BehaviourRegistry& behaviours);

}  // namespace zorvic::items
