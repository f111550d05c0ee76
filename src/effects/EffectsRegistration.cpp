/*
 * Registers DebuffSystem under the name scene data uses for it; the behaviour registry is left
 * untouched.
 */
#include "effects/EffectsRegistration.h"

#include "effects/DebuffSystem.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::effects {

void RegisterEffectsTypes(platform::BehaviourRegistry&, platform::SystemRegistry& systems) {
    systems.Register<DebuffSystem>("DebuffSystem");
}

}  // namespace zorvic::effects
