// The interface's behaviours and systems, by the names scene data uses.
#pragma once

namespace zorvic::platform {
class BehaviourRegistry;
class SystemRegistry;
}  // namespace zorvic::platform

namespace zorvic::ui {

// Also registers CanvasHost, the holder of every window's widgets, unless
// something registered it already.
void RegisterUiBehaviours(platform::BehaviourRegistry& behaviours);
void RegisterUiSystems(platform::SystemRegistry& systems);

}  // namespace zorvic::ui
