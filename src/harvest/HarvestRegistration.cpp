/*
 * Ties each harvest type to a name in the registries; the strings are keys for the data that uses
 * them, so renaming a class must leave its string alone.
 */
#include "harvest/HarvestRegistration.h"

#include "harvest/Resource.h"
#include "harvest/ResourceProvider.h"
#include "harvest/ResourceRefillSystem.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::harvest {

void RegisterHarvestTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<Resource>("Resource");
    behaviours.Register<ResourceProvider>("ResourceProvider");
    systems.Register<ResourceRefillSystem>("ResourceRefillSystem");
}

}  // namespace zorvic::harvest
