/*
 * Runs a pickup from creation to payment. SetData supplies the loot and the hero; until then
 * contact and Process do nothing. Payment is reached by contact through the trigger zone, or by a
 * flight that Process starts once the hero is too far away. Both end in Pay, and isCollected,
 * shared by the two, lets only the first one through.
 */
#include "items/Loot.h"

#include "core/SoundQueue.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemHelper.h"
#include "items/ItemLoot.h"
#include "items/ItemView.h"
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
    // The radius is copied once, so pickupRadius has to be set before creation.
    zone_->radius = pickupRadius;
    zone_->SetTagFilter("Player");
    zone_->onEnter.Add([this](platform::TriggerCollider&) { OnContact(); });
}

void Loot::OnDestroy() {
    // The flight's completion callback holds this object's pointer, so the tween must not outlive
    // it.
    animation.Kill();
    fly_.Kill();
}

void Loot::SetData(std::unique_ptr<ILootable> loot, hero::Player& player) {
    lootable_ = std::move(loot);
    player_ = &player;
    // player_ is a plain pointer; this watch is what OnContact, Process and FlyToHero test before
    // using it.
    playerAlive_ = player.GetSceneObject().WatchLifetime();
    const platform::Color color = lootable_->GetColor();
    // Walks the object and all its descendants with an explicit stack; models attached later are
    // not tinted.
    std::vector<platform::SceneObject*> pending{&GetSceneObject()};
    while (!pending.empty()) {
        platform::SceneObject* object = pending.back();
        pending.pop_back();
        for (auto* view : object->GetBehaviours<platform::ModelView>()) view->tint = color;
        for (platform::Transform* child : object->transform.Children())
            pending.push_back(&child->GetSceneObject());
    }
}

const EquipableItem* Loot::HeldItem() const {
    const auto* itemLoot = dynamic_cast<const ItemLoot*>(lootable_.get());
    return itemLoot ? &itemLoot->Item() : nullptr;
}

void Loot::OnContact() {
    if (isCollected || !lootable_ || !playerAlive_) return;
    Pay(true);
}

void Loot::Pay(bool withPopup) {
    // Set before anything else, so contact during payment returns early. Pay does not test the
    // flag, because FlyToHero has already set it.
    isCollected = true;
    animation.Kill();
    fly_.Kill();
    lootable_->Collect(*player_);
    core::SoundQueue::Play(core::Sound::Pickup);
    auto* itemLoot = dynamic_cast<ItemLoot*>(lootable_.get());
    // Must follow Collect, as Collected() is null until the inventory holds the item. It stays
    // null for loot of other kinds, which skips equipping and the pop-up.
    EquipableItem* item = itemLoot ? itemLoot->Collected() : nullptr;
    if (item && itemLoot->Owner().wearNewIntoFreeSlots) itemLoot->Owner().EquipIfSlotFree(*item);
    ui::RequestFloatingNumber(lootable_->ToString(), player_->HealthBarPosition(), kWhite, kRewardTextSize);
    if (auto* helper = platform::Service<ItemHelper>::Find()) helper->OnPickedUp(*this);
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
    // Compares squares on the ground plane, ignoring height: with distance 6, offsets 3 and 4 give
    // 25 and it stays, while 5 and 4 give 41 and it flies.
    if (dx * dx + dz * dz <= distance * distance) return;
    FlyToHero();
}

void Loot::FlyToHero() {
    if (isCollected || !lootable_ || !playerAlive_) return;
    // Claimed at take-off, so touching the hero on the way does not pay twice; IsCollected() is
    // therefore true before the loot is paid.
    isCollected = true;
    animation.Kill();
    platform::TweenRunner* tweens = ui::UiTweens();
    // Without a tween runner there is no flight to wait for, so payment is immediate.
    if (!tweens) {
        Pay(false);
        return;
    }
    fly_ = platform::DoMove(*tweens, GetTransform(), player_->GetTransform().Position(), kFlySeconds)
               .OnComplete([this] { Pay(false); });
}

}  // namespace zorvic::items
