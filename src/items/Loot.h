// Loot: loot lying in the world as a pickup (an item, a resource). Walking
// onto it pays it to the hero, shows a floating text and, for an item, opens
// the new-item pop-up with the item's view; a pickup the hero has left further
// than `distance` behind flies to the hero over half a second and is paid
// without the pop-up. Either way the pickup goes. It shows its loot's colour
// (an item's rarity; ModelView tint of the object and of its beam) for the
// window to draw.
//
// Authored: distance (default 6), pickupRadius (default 0.8).
#pragma once

#include <memory>

#include "core/IProcessable.h"
#include "items/EquipableItem.h"
#include "items/ILootable.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace zorvic::platform {
class FieldReader;
class TriggerCollider;
class TriggerZone;
}  // namespace zorvic::platform
namespace zorvic::hero {
class Player;
}

namespace zorvic::items {

class Loot : public platform::Behaviour, public core::IProcessable {
public:
    static constexpr float kFlySeconds = 0.5f;

    void ReadFields(platform::FieldReader& reader);

    void SetData(std::unique_ptr<ILootable> loot, hero::Player& player);
    void Process(float deltaTime) override;

    // Walking onto it: paid with the pop-up.
    void OnContact();
    // It comes to the hero by itself, as when left behind, and is paid without
    // the pop-up. Nothing when collected already.
    void FlyToHero();

    const ILootable* Lootable() const { return lootable_.get(); }
    // The item it holds, if it holds one.
    const EquipableItem* HeldItem() const;
    bool IsCollected() const { return isCollected; }

    bool isCollected = false;
    float distance = 6;
    float pickupRadius = 0.8f;
    platform::Tween animation;  // the landing jump, stopped when collected

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Pays the loot and says so; the pop-up only on contact.
    void Pay(bool withPopup);

    std::unique_ptr<ILootable> lootable_;
    hero::Player* player_ = nullptr;
    platform::LifetimeWatch playerAlive_;
    platform::TriggerZone* zone_ = nullptr;
    platform::Tween fly_;
};

}  // namespace zorvic::items
