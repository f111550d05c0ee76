/*
 * Ties each behaviour class to the name that scene data uses for it, so a string here must stay
 * the same even when its class is renamed.
 */
#include "items/ItemsRegistration.h"

#include "items/AchievementNotify.h"
#include "items/AchievementView.h"
#include "items/InventoryCamera.h"
#include "items/InventoryMention.h"
#include "items/ItemHelper.h"
#include "items/Loot.h"
#include "items/PlayerInventory.h"
#include "platform/scene/BehaviourRegistry.h"

namespace zorvic::items {

// Only behaviours are registered; the systems parameter is unnamed because nothing here uses it.
void RegisterItemsTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& /*systems*/) {
    behaviours.Register<PlayerInventory>("PlayerInventory");
    behaviours.Register<ItemHelper>("ItemHelper");
    behaviours.Register<Loot>("Loot");
    behaviours.Register<AchievementView>("AchievementView");
    behaviours.Register<AchievementNotify>("AchievementNotify");
    behaviours.Register<InventoryMention>("InventoryMention");
    behaviours.Register<InventoryCamera>("InventoryCamera");
}

}  // namespace zorvic::items
