// Kills drop items where the enemy fell: the zone's kill-count item at its
// count, and every drop stream's item when its roll succeeds. Pickups near
// the hero land there; one that fell further away flies to the hero.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnemyWorldTest.h"
#include "items/Inventory.h"
#include "items/ItemHelper.h"
#include "items/Loot.h"
#include "stats/StatModifier.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;
using stats::StatType;

float Flat(Vector3 a, Vector3 b) {
    return glm::length(Vector3(a.x - b.x, 0, a.z - b.z));
}

class EnemyItemDropsTest : public testing::EnemyWorldTest {
protected:
    // One wolf of zone 2 a few steps from the hero; the zone's table gives
    // StormPlate at its first kill.
    Enemy& Wolf(bool boss, Vector3 hero, float maxHealth = 30) {
        Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12),
                                         {{"zoneId", 2},
                                          {"isBoss", boss},
                                          {"enemyStats", {{"maxHealth", maxHealth}, {"expReward", 7}}}}),
                                 Json{{"name", "ItemHelper"},
                                      {"behaviours",
                                       {{{"type", "ItemHelper"},
                                         {"fields", {{"enemyTypeData", {{"2", {{"1", "StormPlate"}}}}}}}}}}}}),
                    hero));
        Frames(3);
        dropped_ = platform::Service<items::ItemHelper>::Get().onDropped.Subscribe([this](items::Loot& loot) {
            drops.push_back({&loot, loot.GetTransform().Position(), loot.HeldItem()->rarity,
                             loot.HeldItem()->name});
        });
        return First("Wolves");
    }
    items::Inventory& Bag() { return platform::Service<items::Inventory>::Get(); }

    struct Drop {
        items::Loot* loot;
        Vector3 madeAt;
        items::Rarity rarity;
        std::string name;
    };
    std::vector<Drop> drops;
    platform::Subscription dropped_;
};

TEST_F(EnemyItemDropsTest, TheZonesKillCountItemLandsBesideTheKillNearTheHero) {
    Enemy& wolf = Wolf(false, Vector3(0, 0, 9));
    // Streams that cannot drop: only the kill-count item falls.
    for (auto& stream : Bag().listDrops) {
        stream->lastRefresh.SetValue(clock.UtcSeconds());
        stream->countDropped.SetValue(1'000'000);
    }
    const Vector3 fell = wolf.GetTransform().Position();
    wolf.stats.currentHealth = 0;
    Frames(1);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].name, "Armour");
    EXPECT_EQ(drops[0].rarity, items::Rarity::Rare);
    EXPECT_LT(Flat(drops[0].madeAt, fell), 0.01f);
    Seconds(0.7);  // the landing jump
    EXPECT_NEAR(Flat(drops[0].loot->GetTransform().Position(), fell), 1.0f, 0.05f);
    EXPECT_FALSE(drops[0].loot->IsCollected());
    EXPECT_TRUE(Bag().eItems.empty());
    // The next kill of the zone is not the table's count.
    Seconds(2);
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(EnemyItemDropsTest, ALuckyBossKillDropsOneItemOfEveryStreamAtTheKillThatFliesToADistantHero) {
    // Stronger than every stream's baseline, so no weak-enemy weight.
    Enemy& wolf = Wolf(true, Vector3(0, 0, 0), 20000);
    // Luck of 10000 makes every stream's coefficient (101 x 10) beat its divisor.
    stats::StatModifier luck{"test", StatType::Luck, 10000, stats::StatModType::Flat};
    Hero().playerStats[StatType::Luck].AddModifier(luck);
    const Vector3 fell = wolf.GetTransform().Position();
    wolf.stats.currentHealth = 0;
    Frames(1);
    ASSERT_EQ(drops.size(), 1u) << "the kill-count item comes with the booking";
    Seconds(0.6);
    ASSERT_EQ(drops.size(), 5u) << "then each of the four streams, half a second after the death";
    std::multiset<items::Rarity> rarities;
    for (const Drop& drop : drops) {
        rarities.insert(drop.rarity);
        EXPECT_LT(Flat(drop.madeAt, fell), 0.01f);
    }
    EXPECT_EQ(rarities, (std::multiset<items::Rarity>{items::Rarity::Common, items::Rarity::Uncommon,
                                                      items::Rarity::Rare, items::Rarity::Rare,
                                                      items::Rarity::Epic}));
    for (const auto& stream : Bag().listDrops) EXPECT_EQ(stream->countDropped.Value(), 1);
    // Far beyond the pickups' reach: they fly to the hero and are paid.
    Seconds(1.5);
    EXPECT_EQ(Bag().eItems.size(), 5u);
    Hero().playerStats[StatType::Luck].RemoveModifier(luck);
}

}  // namespace
}  // namespace zorvic::enemies
