#include "economy/EconomyRegistration.h"

#include "economy/ResourceView.h"
#include "economy/nodes/Resource.h"
#include "economy/nodes/ResourceProvider.h"
#include "economy/nodes/ResourceRefillSystem.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::economy {

void RegisterEconomyBehaviours(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<ResourceView>("ResourceView");
    behaviours.Register<nodes::Resource>("Resource");
    behaviours.Register<nodes::ResourceProvider>("ResourceProvider");
}

void RegisterEconomySystems(platform::SystemRegistry& systems) {
    systems.Register<nodes::ResourceRefillSystem>("ResourceRefillSystem");
}

}  // namespace zorvic::economy
