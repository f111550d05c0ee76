#include "items/ItemsRegistration.h"

#include "items/ItemHelper.h"
#include "items/Loot.h"
#include "items/PlayerInventory.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::items {

void RegisterItemsTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& /*systems*/) {
    behaviours.Register<PlayerInventory>("PlayerInventory");
    behaviours.Register<ItemHelper>("ItemHelper");
    behaviours.Register<Loot>("Loot");
}

}  // namespace zorvic::items
