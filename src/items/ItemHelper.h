// ItemHelper: items that come into the world by rule. The hero's level
// rewards (authored ones plus armour at 4, helmet at 6, shield at 7, boots at 9
// and gloves at 10), the kill-count rewards of each zone (the all-time counter
// "enemy_" + zone, with the item the zone's table names for the new count),
// and the drop streams' roll on every kill. Every such item lands as a Loot
// pickup made from `lootTemplate`, jumping from where it came from.
//
// At most kMaxLying pickups lie in the world: a drop beyond that sends the
// oldest one to the hero (paid as one left behind), so an idle hero fighting
// on one spot for hours does not pile up the world. The console's "Drop
// items" drops nothing while its drops would pass the bound (each flown-in
// item is a save of the whole bag), and says so once.
//
// Registered as Service<ItemHelper>. Authored: lootTemplate (default
// "items/Loot"), itemFromLvl ({"12": "EmberBlade"}: hero level -> named item
// of the item configuration), enemyTypeData ({"1": {"50": "RustySword"}}:
// zone -> kill count -> named item, read into the enemy data's EnemyTypeData;
// without an item configuration the game has no items and the names are not
// kept).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "items/EnemyTypeData.h"
#include "items/EquipableItem.h"
#include "items/ILootable.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {
class FieldReader;
}
namespace zorvic::hero {
class Player;
}

namespace zorvic::items {

class Inventory;
class Loot;

class ItemHelper : public platform::Behaviour {
public:
    static constexpr float kJumpPower = 3;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kBossCoefficient = 10;
    static constexpr std::size_t kMaxLying = 100;
    // The debug console's action that drops an item of every stream's rarity ahead of the hero.
    static constexpr const char* kDropAction = "Drop items";
    // And one that drops a rare item at the hero's feet, where it is picked up.
    static constexpr const char* kDropHereAction = "Drop an item here";

    void ReadFields(platform::FieldReader& reader);

    // A common, classless level-1 item of the type for that level.
    void AddItemInLvl(int level, ItemConfigType configType, ItemType itemType);
    void LvlUp();
    // A kill in the zone, where it fell: counts it and drops the zone's item for
    // the new count, if any.
    void OnEnemyKilled(int zoneId, const platform::Vector3& position);
    // The kill's item drops: each stream tests the enemy's hit points with the
    // hero's luck (ten times for a boss) and drops an item of its rarity.
    void DropItems(float enemyMaxHealth, bool boss, const platform::Vector3& position);
    // Lands the item as a pickup that jumps from the position to a point on
    // the unit circle around it; returns the pickup.
    Loot* DropItem(std::unique_ptr<EquipableItem> item, const platform::Vector3& position);
    // The same for any loot (a resource on the ground).
    Loot* Drop(std::unique_ptr<ILootable> loot, const platform::Vector3& position);

    void DropOneOfEachStream();
    // The pickups lying in the world, not yet collected.
    std::size_t Lying();

    std::map<int, std::unique_ptr<EquipableItem>> itemFromLvl;
    EnemyTypeData enemyTypeData;
    std::string lootTemplate = "items/Loot";
    // Every pickup made, with its item (the window and tests follow drops).
    platform::Event<Loot&> onDropped;
    // A pickup paid to the hero, walked onto or flown in.
    void OnPickedUp(Loot& loot);

    // What this run dropped, by the rule that dropped it, and what the hero
    // picked up; a headless run reports it as "itemDrops".
    struct DropCounts {
        int streams = 0;
        int killCounts = 0;
        int levels = 0;
        int pickedUp = 0;
    };
    DropCounts dropCounts;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    struct LyingLoot {
        platform::LifetimeWatch alive;
        Loot* loot;
    };
    void Forget();

    std::map<int, std::string> authoredLevels_;
    std::deque<LyingLoot> lying_;  // oldest first
    bool consoleRefused_ = false;
    hero::Player* player_ = nullptr;
    Inventory* inventory_ = nullptr;
    platform::Subscription levelUp_;
    platform::Subscription summary_;
};

}  // namespace zorvic::items
