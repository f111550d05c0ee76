#include "economy/EconomyRegistration.h"

#include "economy/ResourceView.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::economy {

void RegisterEconomyBehaviours(platform::BehaviourRegistry& behaviours) {
    behaviours.Register<ResourceView>("ResourceView");
}

}  // namespace zorvic::economy
