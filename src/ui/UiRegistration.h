// The interface's behaviours and systems, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::ui {

// Windows hold their widgets in a CanvasHost, one of the engine's own types.
void RegisterUiTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems);

}  // namespace zorvic::ui
