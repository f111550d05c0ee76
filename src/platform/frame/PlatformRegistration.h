// The engine's own behaviour types, by the names scene data uses.
#pragma once

namespace zorvic::platform {

class BehaviourRegistry;
class SystemRegistry;

void RegisterPlatformTypes(BehaviourRegistry& behaviours, SystemRegistry& systems);

}  // namespace zorvic::platform
