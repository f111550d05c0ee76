#include "items/Loot.h"

#include "core/SoundQueue.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemView.h"
#include "items/RarityColors.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/SceneObject.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/tween/TransformTweens.h"
#include "ui/FloatingNumbers.h"
#include "ui/NewItem.h"
#include "ui/UiTweens.h"

namespace zorvic::items {

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr float kRewardTextSize = 4;

}  // namespace

void Loot::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("distance", distance);
    reader.ReadOptional("pickupRadius", pickupRadius);
}

void Loot::OnCreate() {
    zone_ = &GetSceneObject().AddBehaviour<platform::TriggerZone>();
    zone_->radius = pickupRadius;
    zone_->tagFilter = "Player";
    zone_->onEnter.Add([this](platform::TriggerCollider&) { OnContact(); });
}

void Loot::OnDestroy() {
    animation.Kill();
    fly_.Kill();
}

void Loot::SetData(std::unique_ptr<ItemLoot> loot, hero::Player& player, Inventory& inventory) {
    lootable_ = std::move(loot);
    player_ = &player;
    playerAlive_ = player.GetSceneObject().WatchLifetime();
    inventory_ = &inventory;
    const platform::Color color = RarityColor(lootable_->Item().rarity);
    std::vector<platform::SceneObject*> pending{&GetSceneObject()};
    while (!pending.empty()) {
        platform::SceneObject* object = pending.back();
        pending.pop_back();
        for (auto* view : object->GetBehaviours<platform::ModelView>()) view->tint = color;
        for (platform::Transform* child : object->transform.Children())
            pending.push_back(&child->GetSceneObject());
    }
}

void Loot::OnContact() {
    if (isCollected || !lootable_ || !playerAlive_) return;
    Pay(true);
}

void Loot::Pay(bool withPopup) {
    isCollected = true;
    animation.Kill();
    fly_.Kill();
    EquipableItem* item = lootable_->Collect(*inventory_);
    core::SoundQueue::Play(core::Sound::Pickup);
    if (item && inventory_->wearNewIntoFreeSlots) inventory_->EquipIfSlotFree(*item);
    ui::RequestFloatingNumber(lootable_->ToString(), player_->HealthBarPosition(), kWhite, kRewardTextSize);
    if (withPopup && item) {
        if (auto* popup = platform::Service<ui::NewItem>::Find()) {
            popup->Open(ItemView::Make(*item), [popup] { popup->Close(); });
        }
    }
    GetSceneObject().Destroy();
}

void Loot::Process(float) {
    if (isCollected || !lootable_ || !playerAlive_) return;
    const platform::Vector3 here = GetTransform().Position();
    const platform::Vector3 hero = player_->GetTransform().Position();
    const float dx = here.x - hero.x, dz = here.z - hero.z;
    if (dx * dx + dz * dz <= distance * distance) return;
    // Left behind: it comes to the hero by itself, without the pop-up.
    isCollected = true;
    animation.Kill();
    platform::TweenRunner* tweens = ui::UiTweens();
    if (!tweens) {
        Pay(false);
        return;
    }
    fly_ = platform::DoMove(*tweens, GetTransform(), hero, kFlySeconds).OnComplete([this] { Pay(false); });
}

}  // namespace zorvic::items
