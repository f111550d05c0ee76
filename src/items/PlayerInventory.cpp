/*
 * Ties an Inventory to the life of the hero's object. OnCreate builds it and publishes it as a
 * service, OnFirstFrame starts it, and OnDestroy withdraws it before freeing it. When OnCreate
 * gives up early, inventory_ stays null, which is why the two later hooks test it first.
 */
#include "items/PlayerInventory.h"

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/RunSummary.h"
#include "harvest/Resource.h"
#include "hero/Player.h"
#include "items/InventorySummary.h"
#include "items/ItemConfig.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/IClock.h"
#include "platform/services/Random.h"
#include "platform/triggers/TriggerZone.h"

namespace zorvic::items {

using platform::Service;

void PlayerInventory::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("wearNewIntoFreeSlots", wearNewIntoFreeSlots);
}

void PlayerInventory::OnCreate() {
    player_ = GetSceneObject().GetBehaviour<hero::Player>();
    const ItemConfig* config = Service<ItemConfig>::Find();
    platform::IClock* clock = Service<platform::IClock>::Find();
    platform::Random* random = Service<platform::Random>::Find();
    // Without the player or one of these services nothing is built, and Get() goes on returning
    // null.
    if (!player_ || !config || !clock || !random) return;
    inventory_ = std::make_unique<Inventory>(*config, *clock, *random);
    inventory_->hero.stats = &player_->playerStats;
    inventory_->hero.minedResources = &harvest::Resource::OnMinedResources;
    inventory_->onEquip.Add([this](Item& item) { player_->Equip(item); });
    inventory_->onUnequip.Add([this](Item& item) { player_->Unequip(item); });
    // The hero link and both equip handlers are in place by now, so an equip made from here on
    // reaches the player.
    inventory_->OnAwake();
    inventory_->wearNewIntoFreeSlots = wearNewIntoFreeSlots;
    // Pickups find the hero by its collider.
    if (!GetSceneObject().GetBehaviour<platform::TriggerCollider>()) {
        GetSceneObject().AddBehaviour<platform::TriggerCollider>();
    }
    // Published only once wired up, so whoever finds the service gets an inventory with its link
    // and handlers set.
    Service<Inventory>::Set(inventory_.get());
    if (auto* summary = Service<core::RunSummary>::Find()) {
        summary_ = summary->onDescribe.Subscribe(
            [this](nlohmann::json& out) { out["inventory"] = InventorySummary(*inventory_); });
    }
}

void PlayerInventory::OnFirstFrame() {
    if (!inventory_) return;
    if (auto* data = Service<core::GameData>::Find()) {
        inventory_->OnStart(&data->onGameStopped);
    } else {
        inventory_->OnStart();
    }
}

void PlayerInventory::OnDestroy() {
    if (!inventory_) return;
    // The summary callback dereferences inventory_, so it has to be dropped before the inventory
    // goes.
    summary_.Reset();
    Service<Inventory>::Unset(inventory_.get());
    // Gone while the hero's stats still stand: the items' modifiers leave them.
    inventory_.reset();
}

}  // namespace zorvic::items
