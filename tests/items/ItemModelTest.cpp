/*
 * Checks how an item's numbers follow from its rarity, class and level: stats, weapon effects,
 * upgrade price, level cap, sell value and level text. The items get their fields first and are
 * then run through Init with the authored configuration, which derives the rest. Some expected
 * values are written out and others come from balance::Items or balance::AttackModifiers, so a
 * change to the authored data can break the first kind while the second follows the formulas. The
 * cases on ItemsTest also need its store, and one of them its inventory and hero stats.
 */
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "balance/AttackModifiers.h"
#include "balance/Items.h"
#include "core/FloatExtension.h"
#include "economy/ResourcesData.h"
#include "effects/Electro.h"
#include "effects/Fire.h"
#include "effects/Poison.h"
#include "items/ItemGenerator.h"

namespace zorvic::items {
namespace {

using economy::ResourceType;
using stats::StatType;
using testing::AuthoredItemConfig;
using testing::ItemsTest;

// Rarity, class and level must be set before Init, which works out the stats, cost and effect from
// them. A field changed later does not reach the stats until UpdateValue runs.
std::unique_ptr<EquipableItem> Made(ItemType type, Rarity rarity, ItemClassType itemClass, int level = 1) {
    auto item = ItemGenerator::Plain(type);
    item->rarity = rarity;
    item->itemClassType = itemClass;
    item->level = level;
    item->Init(AuthoredItemConfig());
    return item;
}

TEST(EquipableItem, ACommonWeaponHasNoClassNoModifierAndOnlyItsBaseStat) {
    const auto sword = Made(ItemType::Weapon, Rarity::Common, ItemClassType::None);
    EXPECT_FALSE(sword->modifier);
    ASSERT_EQ(sword->stats.size(), 1u);
    EXPECT_EQ(sword->stats[0]->statType, StatType::Attack);
    EXPECT_FLOAT_EQ(sword->stats[0]->value, 11);
    EXPECT_EQ(sword->maxLevel, 10);
    EXPECT_EQ(sword->icon, "ItemSwordNone");
    EXPECT_EQ(sword->visualModel, "SwordNone");
    EXPECT_EQ(sword->cost, balance::Items::GetUpgradeCost(1));
}

// The main stat comes first in the list and the class stat second. With a base of 40, the Epic
// helmet gets 40 * 4 * 0.5 = 80 Health, while an order of -1 switches the scaling off and leaves
// 40.
TEST(EquipableItem, ClassStatsScaleWithRarityUnlessTheirOrderIsMinusOne) {
    const auto helmet = Made(ItemType::Helmet, Rarity::Epic, ItemClassType::Poison);
    ASSERT_EQ(helmet->stats.size(), 2u);
    EXPECT_EQ(helmet->stats[0]->statType, StatType::Regen);
    EXPECT_FLOAT_EQ(helmet->stats[0]->value, balance::Items::GetValue(StatType::Regen, 1, 3));
    EXPECT_EQ(helmet->stats[1]->statType, StatType::Health);
    EXPECT_FLOAT_EQ(helmet->stats[1]->value, 40 * 4 * 0.5f);

    // A copy is edited because AuthoredItemConfig returns one shared const object that the other
    // tests use as well.
    ItemConfig config = AuthoredItemConfig();
    config.attributesConfig.attributes[ItemType::Helmet][ItemClassType::Poison][0].order = -1;
    auto fixed = ItemGenerator::Plain(ItemType::Helmet);
    fixed->rarity = Rarity::Epic;
    fixed->itemClassType = ItemClassType::Poison;
    fixed->Init(config);
    EXPECT_FLOAT_EQ(fixed->stats[1]->value, 40);
    // Class stats do not grow with the level.
    fixed->level = 30;
    fixed->UpdateValue();
    EXPECT_FLOAT_EQ(fixed->stats[1]->value, 40);
}

TEST_F(ItemsTest, UpgradingAnEquippedWeaponRaisesItsAttackAndItsEffectAtOnce) {
    inventory->OnStart();
    auto made = ItemGenerator::Plain(ItemType::Weapon);
    made->rarity = Rarity::Rare;
    made->itemClassType = ItemClassType::Fire;
    EquipableItem& sword = inventory->Add(std::move(made));
    // The hero's table gets the sword's own modifier object, so an upgrade that changes this
    // object shows in the hero's total without being added again.
    heroStats[StatType::Attack].AddModifier(*sword.stats[0]);
    const float before = Hero(StatType::Attack);
    // The pointer is kept across the upgrade below, so the upgrade has to change this effect in
    // place; a replaced modifier would leave it dangling.
    auto* fire = dynamic_cast<effects::Fire*>(sword.modifier.get());
    ASSERT_TRUE(fire);
    const float fireBefore = fire->damage;
    EXPECT_FLOAT_EQ(fireBefore, balance::AttackModifiers::GetFireDamage(Rarity::Rare, sword.stats[0]->value));
    EXPECT_FLOAT_EQ(fire->tickTimer, 0.7f);

    economy::ResourcesData wallet;
    int raised = 0;
    sword.OnUpgrade.Add([&] { ++raised; });
    wallet.GetResource(ResourceType::Gold).SetValue(1);
    sword.TryUpgrade(wallet);  // too poor: nothing
    EXPECT_EQ(sword.level, 1);
    EXPECT_EQ(raised, 0);
    // Both resources are filled far beyond the price, so that neither can be the reason for a
    // refusal.
    wallet.GetResource(ResourceType::Gold).SetValue(1e6f);
    wallet.GetResource(ResourceType::MoonEssence).SetValue(1e6f);
    sword.TryUpgrade(wallet);
    EXPECT_EQ(sword.level, 2);
    EXPECT_EQ(raised, 1);
    // Going from level 1 to 2 adds exactly the tier multiplier of level 2, and the hero's Attack
    // rises by the same amount.
    EXPECT_FLOAT_EQ(Hero(StatType::Attack), before + balance::Items::GetTierMultiplier(2));
    EXPECT_GT(fire->damage, fireBefore);
    // The price taken is that of the level being left, 1, and not that of the level reached.
    EXPECT_FLOAT_EQ(wallet[ResourceType::Gold], 1e6f - balance::Items::GetUpgradeCost(1)[ResourceType::Gold]);
}

TEST(EquipableItem, PoisonAndElectroWeaponsCarryTheirEffectNumbers) {
    const auto poisonous = Made(ItemType::Weapon, Rarity::Epic, ItemClassType::Poison);
    const auto* poison = dynamic_cast<const effects::Poison*>(poisonous->modifier.get());
    ASSERT_TRUE(poison);
    EXPECT_EQ(poison->count, 3);
    EXPECT_FLOAT_EQ(poison->duration, 6);
    EXPECT_FLOAT_EQ(poison->tickTimer, 1);
    // The damage goes through the same formatter as the effect's own text, so the check holds for
    // any authored attack value.
    EXPECT_EQ(poison->ToString(), "Deals " + core::FloatExtension::Format(poison->damage) +
                                      " poison damage for 6 seconds");
    const auto electric = Made(ItemType::Weapon, Rarity::Legendary, ItemClassType::Electro);
    const auto* shock = dynamic_cast<const effects::Electro*>(electric->modifier.get());
    ASSERT_TRUE(shock);
    EXPECT_EQ(shock->amount, 5);
    EXPECT_FLOAT_EQ(shock->damage, 0.3f * electric->stats[0]->value + 100);
    // A class alone gives no effect: the Fire shield has no modifier, although a Fire weapon
    // carries one.
    EXPECT_FALSE(Made(ItemType::Shield, Rarity::Epic, ItemClassType::Fire)->modifier);
}

TEST(EquipableItem, SellCostAndLevelText) {
    // Selling returns what the upgrades cost, so an item still at level 1 returns nothing. At
    // level 3 the steps from 1 to 2 and from 2 to 3 were paid, hence the costs of levels 1 and 2.
    EXPECT_TRUE(Made(ItemType::Boots, Rarity::Common, ItemClassType::None)->GetSellCost().IsEmpty());
    economy::Cost paid = balance::Items::GetUpgradeCost(1);
    paid += balance::Items::GetUpgradeCost(2);
    EXPECT_EQ(Made(ItemType::Boots, Rarity::Common, ItemClassType::None, 3)->GetSellCost(), paid);
    const auto item = Made(ItemType::Armor, Rarity::Mythical, ItemClassType::Fire, 5);
    EXPECT_EQ(item->GetLevel(), "5/140");
    // The largest int stands for "no cap", and the text then drops the part after the slash.
    item->maxLevel = std::numeric_limits<int>::max();
    EXPECT_EQ(item->GetLevel(), "5");
}

// The wallet is persisted: the test needs the store of ItemsTest.
TEST_F(ItemsTest, AnEquipableAtTheCapCannotUpgrade) {
    // Level 10 is the cap of a Common item. With so full a wallet only the cap can block the
    // upgrade.
    auto item = Made(ItemType::Gloves, Rarity::Common, ItemClassType::None, 10);
    economy::ResourcesData wallet;
    wallet.GetResource(ResourceType::Gold).SetValue(1e9f);
    wallet.GetResource(ResourceType::MoonEssence).SetValue(1e9f);
    EXPECT_TRUE(item->IsMaxLevel());
    EXPECT_FALSE(item->CanUpgrade(wallet));
    item->TryUpgrade(wallet);
    EXPECT_EQ(item->level, 10);
}

// The factor is 1 + 0.02 * level, so level 1 already holds one step: 4 becomes 4.08, and 4.24 at
// level 3.
TEST(Ring, StatsGrowTwoPercentOfTheBasePerLevelAndSellForTheRunesSpent) {
    Ring ring;
    ring.level = 1;
    // The cap is the ring's own field, and neither Init nor UpdateValue may overwrite it.
    ring.maxLevel = 18;
    ring.ringPower = 10;
    ring.wrappers = {StatWrapper{StatType::Crit, stats::StatModType::Flat, "%", 4}};
    ring.Init(AuthoredItemConfig());
    EXPECT_EQ(ring.name, "Ring");
    EXPECT_EQ(ring.icon, "ItemRing");
    ASSERT_EQ(ring.stats.size(), 1u);
    EXPECT_FLOAT_EQ(ring.stats[0]->value, 1.02f * 4);
    EXPECT_EQ(ring.stats[0]->suffix, "%");
    EXPECT_EQ(ring.cost, balance::Items::GetRingUpgradeCost(1, 10));
    ring.level = 3;
    ring.UpdateValue();
    EXPECT_FLOAT_EQ(ring.stats[0]->value, 1.06f * 4);
    EXPECT_EQ(ring.maxLevel, 18);
    economy::Cost spent = balance::Items::GetRingUpgradeCost(1, 10);
    spent += balance::Items::GetRingUpgradeCost(2, 10);
    EXPECT_EQ(ring.GetSellCost(), spent);
}

}  // namespace
}  // namespace zorvic::items
