/*
 * Checks gathering tools: how their goals are laid out, when goal rewards reach the hero, and what
 * a restart or a purchase leaves in the store. Tools are made through ToolEntry and handed to the
 * inventory, which owns them. Firing the fixture's mined event plays the part of gathering, and
 * the effect is read from the hero's stats. ResetInventory stands for a restart on the same save.
 */
#include "items/Tool.h"

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "items/ItemView.h"
#include "items/ToolConfig.h"
#include "platform/base/Service.h"
#include "platform/widgets/Text.h"
#include "stats/StatsData.h"
#include "items/ToolTiers.h"

namespace zorvic::items {
namespace {

using economy::ResourceType;
using stats::StatType;
using testing::ItemsTest;

class ToolTest : public ItemsTest {
protected:
    // Tiers count from 1 while CreateItem takes an index from 0. The gathered amount is set before
    // Add, because passive rewards already reached are applied when the tool enters the inventory.
    // The reference dies with the inventory.
    Tool& Hatchet(int tier, float gathered = 0) {
        auto tool =
            ToolEntry::CreateItem(*inventory, tier - 1, StatType::WoodDamage, ItemConfigType::Hatchet);
        tool->goalsAchieved = gathered;
        return inventory->Add(std::move(tool));
    }
};

// The new-item pop-up names the stats as the stat table does, and by their
// identifiers when there is no table.
TEST_F(ToolTest, TheNewItemViewNamesTheStatsForPlayers) {
    inventory->OnStart();
    Tool& tool = Hatchet(1);
    // Each call builds a new view, so the lines follow the stat table registered at that moment.
    auto statLines = [&] {
        std::vector<std::string> lines;
        const auto view = ItemView::Make(tool);
        for (const auto& child : view->Children()) {
            if (const auto* text = dynamic_cast<const platform::Text*>(child.get()); text && child->name == "Stat")
                lines.push_back(text->GetText());
        }
        return lines;
    };
    ASSERT_FALSE(statLines().empty());
    EXPECT_TRUE(statLines().front().starts_with("WoodDamage ")) << statLines().front();
    stats::StatsData table;
    table.data[StatType::WoodDamage].name = "Chopping";
    platform::Service<stats::StatsData>::Set(&table);
    EXPECT_TRUE(statLines().front().starts_with("Chopping +")) << statLines().front();
    // The table is a local variable and has to be withdrawn before it goes out of scope, or later
    // tests would find a dangling service.
    platform::Service<stats::StatsData>::Unset(&table);
}

TEST_F(ToolTest, ATierOneHatchetHasSixGoalsFromFortyToTwoHundredForty) {
    inventory->OnStart();
    Tool& tool = Hatchet(1);
    EXPECT_EQ(tool.name, "Wooden Hatchet");
    // A tool has no level upgrades, hence the cap of 1 and the empty cost; it grows through its
    // goals instead.
    EXPECT_EQ(tool.maxLevel, 1);
    EXPECT_TRUE(tool.cost.IsEmpty());
    ASSERT_EQ(tool.goal.goals.size(), 6u);
    // The goals are 40 apart. Three of them are passive: the third, fifth and sixth, rewarding
    // stone damage, wood drop and attack.
    const float amounts[] = {40, 80, 120, 160, 200, 240};
    const bool passive[] = {false, false, true, false, true, true};
    const StatType rewards[] = {StatType::WoodDamage, StatType::WoodDamage, StatType::StoneDamage,
                                StatType::WoodDamage, StatType::WoodDrop,   StatType::Attack};
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(tool.goal.goals[k].goal, amounts[k]);
        EXPECT_EQ(tool.goal.goals[k].passive, passive[k]);
        EXPECT_EQ(tool.goal.goals[k].statModifier->statType, rewards[k]);
    }
    // Ordinary goals give a fifth of the main value, 10 / 5 = 2. The wood drop reward does not
    // follow that rule: it is 5, shown as a percentage.
    EXPECT_FLOAT_EQ(tool.goal.goals[0].statModifier->value, 2);
    EXPECT_FLOAT_EQ(tool.goal.goals[4].statModifier->value, 5);
    EXPECT_EQ(tool.goal.goals[4].statModifier->suffix, "%");
    ASSERT_EQ(tool.stats.size(), 2u);
    EXPECT_FLOAT_EQ(tool.stats[0]->value, 10);
    EXPECT_FLOAT_EQ(tool.stats[1]->value, 2);
}

TEST(ToolTiers, GoalRewardsAreAFifthOfMainRoundedHalfToEven) {
    for (int tier = 1; tier <= ToolTiers::kCount; ++tier) {
        const ToolTier& t = ToolTiers::Get(tier);
        // In the default rounding mode nearbyint sends a tie to the even neighbour: 2.5 becomes 2,
        // where std::round would give 3.
        EXPECT_FLOAT_EQ(t.goalReward, std::nearbyint(t.main / 5)) << tier;
    }
    EXPECT_THROW(ToolTiers::Get(0), std::out_of_range);
    EXPECT_THROW(ToolTiers::Get(16), std::out_of_range);
}

TEST_F(ToolTest, RewardsAcrossEquipUnequipAndReequip) {
    inventory->OnStart();
    Tool& tool = Hatchet(1);
    // The baselines are taken before Equip. Equipping alone must not move them: after goal 1 the
    // total is wood + 2, without the tool's main value of 10.
    const float wood = Hero(StatType::WoodDamage);
    const float stone = Hero(StatType::StoneDamage);
    std::vector<float> announced;
    inventory->hero.onGoalReached.Add([&](const Tool&, const Goal& g, float total) {
        announced.push_back(g.goal);
        // The total must already hold the whole amount when the handler runs, so goals 2 and 3,
        // reached by one event, both see 125.
        EXPECT_FLOAT_EQ(total, tool.goalsAchieved);
    });
    inventory->Equip(tool);
    mined(ResourceType::Wood, 50);  // goal 1
    EXPECT_FLOAT_EQ(tool.goalsAchieved, 50);
    EXPECT_FLOAT_EQ(Hero(StatType::WoodDamage), wood + 2);
    mined(ResourceType::Stone, 500);  // a hatchet counts no stone, but the check runs
    EXPECT_FLOAT_EQ(tool.goalsAchieved, 50);
    // 50 + 75 = 125 passes 80 and 120 in one step, so a single event has to award and announce
    // each goal it crosses, in ascending order.
    mined(ResourceType::Wood, 75);  // goals 2 and 3 (passive)
    EXPECT_FLOAT_EQ(Hero(StatType::WoodDamage), wood + 4);
    EXPECT_FLOAT_EQ(Hero(StatType::StoneDamage), stone + 2);
    EXPECT_EQ(announced, (std::vector<float>{40, 80, 120}));

    inventory->Unequip(tool);
    EXPECT_FLOAT_EQ(Hero(StatType::WoodDamage), wood);        // active rewards leave with the tool
    EXPECT_FLOAT_EQ(Hero(StatType::StoneDamage), stone + 2);  // the passive one stays
    mined(ResourceType::Wood, 1000);                          // not counted while in the bag
    EXPECT_FLOAT_EQ(tool.goalsAchieved, 125);

    // Goals reached earlier give their active rewards again, but the passive reward must not be
    // added a second time.
    inventory->Equip(tool);  // back, without a new announcement
    EXPECT_FLOAT_EQ(Hero(StatType::WoodDamage), wood + 4);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_FLOAT_EQ(tool.goalsAchieved, 125);
}

TEST_F(ToolTest, PassiveRewardsReachedCountForAToolInTheBagAfterARestart) {
    inventory->OnStart();
    // 205 lies between the fifth goal, 200, and the sixth, 240. The passive goals 3 and 5
    // therefore count in the bag, while the active ones wait for Equip.
    Hatchet(1, 205);  // past goals 1 to 5
    const float stone = Hero(StatType::StoneDamage);
    const float woodDrop = Hero(StatType::WoodDrop);
    // No Save is called here, so the tool must have reached the store without one. The drop by 2
    // shows that a destroyed tool takes its modifiers out of the hero's table, which outlives it.
    ResetInventory();  // the old tool's rewards go with it
    EXPECT_FLOAT_EQ(Hero(StatType::StoneDamage), stone - 2);
    inventory->OnStart();
    EXPECT_FLOAT_EQ(Hero(StatType::StoneDamage), stone);
    EXPECT_FLOAT_EQ(Hero(StatType::WoodDrop), woodDrop);
    EXPECT_FALSE(inventory->tools[0]->isEquiped);
    EXPECT_FLOAT_EQ(Hero(StatType::Attack), heroStats[StatType::Attack].baseValue);  // goal 6 not reached
}

TEST_F(ToolTest, AnEquippedToolResumesCountingAfterAReload) {
    inventory->OnStart();
    Tool& tool = Hatchet(2);
    inventory->Equip(tool);
    // Only the flag written here tells the new inventory to connect the tool to the mined event,
    // as Equip is not called again.
    inventory->Save();
    ResetInventory();
    inventory->OnStart();
    ASSERT_EQ(inventory->tools.size(), 1u);
    mined(ResourceType::Wood, 30);
    // The reference from before the reset is dead, so the tool is looked up anew. Exactly 30 means
    // the event was counted once.
    EXPECT_FLOAT_EQ(inventory->tools[0]->goalsAchieved, 30);
}

TEST_F(ToolTest, ToolEntriesPriceEachTierAndKeepTheirFlagUnderKeysEndingInSpaces) {
    ToolConfig config;
    config.Init(*inventory);
    ASSERT_EQ(config.axeToolEntries.size(), 15u);
    ASSERT_EQ(config.pickAxeToolEntries.size(), 15u);
    // The lists start at index 0 and the entry numbers at 1, so index 1 is entry 2 with a tier 2
    // tool.
    const ToolEntry& second = config.axeToolEntries[1];
    EXPECT_EQ(second.entryNum, 2);
    EXPECT_EQ(second.cost, economy::Cost({{ResourceType::Gold, 40}}));
    EXPECT_EQ(second.item->tier, 2);
    EXPECT_EQ(second.item->name, "Stone Hatchet");
    EXPECT_EQ(config.pickAxeToolEntries[14].item->name, "Starforged Pickaxe");
    EXPECT_EQ(config.pickAxeToolEntries[14].item->goal.goals[5].statModifier->statType, StatType::Health);
    config.axeToolEntries[1].isBought.SetValue(true);
    config.pickAxeToolEntries[0].isBought.SetValue(true);
    // Both lists use the same prefix and differ in the number of trailing spaces, ten here and
    // eleven below. The spaces belong to the key: trimming them would lose stored purchases.
    EXPECT_TRUE(store.HasKey("pickEntry_1          "));
    EXPECT_TRUE(store.HasKey("pickEntry_0           "));
    ToolConfig again;
    again.Init(*inventory);
    EXPECT_TRUE(again.axeToolEntries[1].isBought.Value());
    // The first pickaxe was bought and the first axe was not, so this also proves that the two
    // lists do not share a key.
    EXPECT_FALSE(again.axeToolEntries[0].isBought.Value());
}

}  // namespace
}  // namespace zorvic::items
