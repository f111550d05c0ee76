/*
 * Checks the item configuration from both sides: the authored data must contain what items need,
 * and damaged data must be refused with a message naming the faulty place. Parse returns a false
 * result and fills the error string on failure, so the tests compare that text. Later tests carry
 * the configuration into use, building a named item from its entry and summarising an inventory as
 * JSON.
 */
#include "items/InventorySummary.h"
#include "items/ItemConfig.h"
#include "items/ItemGenerator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ItemsTestSupport.h"
#include "platform/base/TextFile.h"

namespace zorvic::items {
namespace {

TEST(ItemConfig, TheAuthoredConfigurationHasWhatItemsNeed) {
    const ItemConfig& config = testing::AuthoredItemConfig();
    EXPECT_EQ(config.itemData.at(ItemConfigType::Armor).name, "Armour");
    EXPECT_EQ(config.toolsData.at(ItemConfigType::PickAxe).size(), 15u);
    EXPECT_EQ(config.attributesConfig.defaultStats.at(ItemType::Weapon).statType, stats::StatType::Attack);
    for (const auto& [id, loot] : config.chestConfig.chestData) EXPECT_FALSE(loot.empty()) << id;
    EXPECT_FALSE(config.randomIcon.empty());
}

TEST(ItemConfig, FaultsNameWhereTheyAre) {
    const auto authored =
        nlohmann::json::parse(*platform::ReadTextFile(std::filesystem::path(ZORVIC_DATA_DIR) / "items.json"));
    struct Case {
        const char* path;  // JSON pointer removed or replaced
        // Null means the entry is removed; anything else replaces it.
        nlohmann::json value;
        const char* message;
    };
    const Case cases[] = {
        {"/itemData/Helmet/icons/Poison", nullptr, "itemData/Helmet/icons: needs an icon for Poison"},
        {"/toolsData/Hatchet/7", nullptr, "toolsData/Hatchet: needs tier 7"},
        {"/attributesConfig/defaultStats/Weapon", nullptr,
         "attributesConfig/defaultStats: needs an entry for Weapon"},
        {"/itemData/Sword/icons/Ice", "x", "itemData/Sword/icons: \"Ice\" is not an item class"},
        {"/toolsData/Hatchet/1/color", "red",
         "toolsData/Hatchet/1/color: \"red\" is not #RRGGBB or #RRGGBBAA"},
        {"/attributesConfig/attributes/Boots/Fire/0/statType", "Mana",
         "attributesConfig/attributes/Boots/Fire/0/statType: \"Mana\" is not a stat kind"},
        {"/chestConfig/1", nlohmann::json::array(), "chestConfig/1: needs a list of at least one entry"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so the document holds one fault at a time and the message can
        // only be about that one.
        nlohmann::json broken = authored;
        const nlohmann::json::json_pointer pointer(c.path);
        if (c.value.is_null()) {
            // Erasing by key works on JSON objects only, so a path to be removed must end in an
            // object's member. Tool tiers qualify because they are keyed by text such as "7".
            broken[pointer.parent_pointer()].erase(pointer.back());
        } else {
            broken[pointer] = c.value;
        }
        std::string error;
        EXPECT_FALSE(ItemConfig::Parse(broken.dump(), error)) << c.path;
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    EXPECT_FALSE(ItemConfig::Parse("{", error));
    // Searching backwards from position 0 tests for a prefix. What follows it is the JSON
    // library's own wording, which the test leaves open.
    EXPECT_EQ(error.rfind("not valid JSON (parse error at line 1, column 2: ", 0), 0u) << error;
}

TEST(ItemConfig, InitDefaultFillsMissingClassIcons) {
    ItemConfig config;
    config.itemData[ItemConfigType::Ring].icons[ItemClassType::Fire] = "RingFire";
    config.InitDefault();
    // The size is checked before the lookups below, because operator[] on a map inserts a missing
    // key and would hide a gap.
    EXPECT_EQ(config.itemData[ItemConfigType::Ring].icons.size(), 4u);
    EXPECT_EQ(config.itemData[ItemConfigType::Ring].icons[ItemClassType::Fire], "RingFire");
    EXPECT_EQ(config.itemData[ItemConfigType::Ring].icons[ItemClassType::None], "");
}

}  // namespace
}  // namespace zorvic::items

namespace zorvic::items {
namespace {

TEST(ItemConfig, NamedItemsAreAuthoredEquipment) {
    const ItemConfig& config = testing::AuthoredItemConfig();
    const auto it = config.namedItems.find("EmberBlade");
    ASSERT_NE(it, config.namedItems.end());
    const auto blade = ItemGenerator::Named(it->second);
    // Named works from the entry alone; Init is then given the whole configuration, and the checks
    // below read the item after both steps.
    blade->Init(config);
    EXPECT_EQ(blade->itemType, ItemType::Weapon);
    EXPECT_EQ(blade->rarity, Rarity::Uncommon);
    EXPECT_TRUE(blade->modifier);
    std::string error;
    // Rare without a class breaks the rule. The other sections are empty too, yet the named item's
    // fault is the one expected in the message.
    EXPECT_FALSE(ItemConfig::Parse(R"({"itemData":{},"toolsData":{},"attributesConfig":{},
        "namedItems":{"Odd":{"itemType":"Boots","rarity":"Rare"}}})",
                                   error));
    EXPECT_EQ(error, "namedItems/Odd: a common item has no class and every other item has one");
}

using InventorySummaryTest = testing::ItemsTest;

TEST_F(InventorySummaryTest, TheSummaryCountsTheListsAndNamesWhatIsWorn) {
    inventory->OnStart();
    inventory->Add(ItemGenerator::Plain(ItemType::Boots));
    auto sword = ItemGenerator::Plain(ItemType::Weapon);
    sword->rarity = Rarity::Epic;
    // An epic item needs a class, by the same rule that named items follow.
    sword->itemClassType = ItemClassType::Poison;
    sword->level = 3;
    // The sword is moved into the inventory, so it is equipped through the reference Add returns
    // and not through the local variable.
    inventory->Equip(inventory->Add(std::move(sword)));
    inventory->AddChest();
    const nlohmann::json summary = InventorySummary(*inventory);
    // The library's default objects sort their keys, so the text is stable. The boots count among
    // the two equipables but are not worn, so only the sword is listed.
    EXPECT_EQ(
        summary.dump(),
        R"({"chests":1,"equipables":2,"equipped":[{"level":3,"name":"Sword","rarity":"Epic"}],"rings":0,"tools":0})");
}

}  // namespace
}  // namespace zorvic::items
