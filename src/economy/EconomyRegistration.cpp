/*
 * Ties the scene data name "ResourceView" to its class; the system registry is accepted but gets
 * no entry.
 */
#include "economy/EconomyRegistration.h"

#include "economy/ResourceView.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::economy {

void RegisterEconomyTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& /*systems*/) {
    behaviours.Register<ResourceView>("ResourceView");
}

}  // namespace zorvic::economy
