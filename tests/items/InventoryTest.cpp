/*
 * Checks the inventory's lists of equipables, rings, tools and chests, and how they travel to and
 * from the key-value store. Most tests call OnStart, add items, and then read either the live
 * lists or the saved text. To test loading, ResetInventory replaces the inventory while the store
 * keeps its contents, and OnStart reads them back. Equipping is followed through the onEquip and
 * onUnequip events, which loading a worn item raises as well.
 */
#include "items/Inventory.h"

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "items/ItemGenerator.h"
#include "items/ToolEntry.h"
#include "platform/services/Log.h"

namespace zorvic::items {
namespace {

using stats::StatType;
using testing::ItemsTest;

class InventoryTest : public ItemsTest {};

TEST_F(InventoryTest, AFreshInstallHasFourEmptyListsAndWritesNothing) {
    inventory->OnStart();
    EXPECT_TRUE(inventory->eItems.empty() && inventory->rings.empty() && inventory->tools.empty() &&
                inventory->chests.empty());
    // Loading from an empty store must not write defaults back.
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_EQ(inventory->listDrops.size(), 4u);
    const char* names[] = {"Stream1", "Stream2", "Stream3", "Stream4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(inventory->listDrops[i]->name, names[i]);
        // A stream's place in the list is also the numeric value of the rarity it drops, so the
        // order of the list matters.
        EXPECT_EQ(inventory->listDrops[i]->rarity, static_cast<Rarity>(i));
    }
}

TEST_F(InventoryTest, AddingWritesAllFourListsAndAReloadKeepsOrderFlagsAndEquips) {
    inventory->OnStart();
    for (const ItemType type : {ItemType::Boots, ItemType::Weapon, ItemType::Helmet}) {
        inventory->Add(ItemGenerator::Plain(type));
    }
    // Equipped before the tool is added, so the save made by that Add already carries the flag.
    inventory->Equip(*inventory->eItems[1]);
    inventory->Add(ToolEntry::CreateItem(*inventory, 0, StatType::WoodDamage, ItemConfigType::Hatchet));
    // The fallback "?" tells an empty list that was written from a key that was never written.
    EXPECT_EQ(store.GetString(Inventory::RINGS, "?"), "");
    EXPECT_EQ(store.GetString(Inventory::CHESTS, "?"), "");
    const std::string equipables = store.GetString(Inventory::EQUIPABLES, "");
    EXPECT_NE(equipables.find("\"isEquiped\":true"), std::string::npos) << equipables;

    const float attackBefore = Hero(StatType::Attack);
    ResetInventory();
    int equips = 0;
    // Must subscribe before OnStart, because the worn sword is announced while the lists load; a
    // later listener would miss it and the hero would lack its stats.
    inventory->onEquip.Add([&](Item& item) {
        ++equips;
        for (const auto& stat : item.stats) heroStats[stat->statType].AddModifier(*stat);
    });
    inventory->OnStart();
    ASSERT_EQ(inventory->eItems.size(), 3u);
    EXPECT_EQ(inventory->eItems[0]->itemType, ItemType::Boots);
    EXPECT_EQ(inventory->eItems[1]->itemType, ItemType::Weapon);
    EXPECT_EQ(inventory->eItems[2]->itemType, ItemType::Helmet);
    EXPECT_TRUE(inventory->eItems[1]->isEquiped);
    EXPECT_FALSE(inventory->eItems[0]->isEquiped);
    EXPECT_EQ(equips, 1);
    EXPECT_EQ(inventory->eItems[1]->name, "Sword");
    EXPECT_FLOAT_EQ(Hero(StatType::Attack), attackBefore + 11);  // a common level-1 sword
    ASSERT_EQ(inventory->tools.size(), 1u);
    EXPECT_EQ(inventory->tools[0]->name, "Wooden Hatchet");
    inventory->Save();
    // Saving what was just loaded must give the same text, so nothing is lost or reordered on the
    // way through.
    EXPECT_EQ(store.GetString(Inventory::EQUIPABLES, ""), equipables);
}

TEST_F(InventoryTest, ARemovalReachesTheSaveAtTheGameStop) {
    platform::Event<> stopped;
    inventory->OnStart(&stopped);
    EquipableItem& first = inventory->Add(ItemGenerator::Plain(ItemType::Armor));
    inventory->Add(ItemGenerator::Plain(ItemType::Gloves));
    // Remove hands ownership to the caller. Holding the result keeps the item alive, so the
    // reference can be used again to show that a second removal finds nothing.
    const auto removed = inventory->Remove(first);
    ASSERT_EQ(removed.get(), &first);
    EXPECT_EQ(inventory->Remove(first), nullptr);
    // Item type 3 is the armour: removing it leaves the saved text as it was until the stop event
    // fires.
    EXPECT_NE(store.GetString(Inventory::EQUIPABLES, "").find("\"itemType\":3"), std::string::npos);
    stopped();
    EXPECT_EQ(store.GetString(Inventory::EQUIPABLES, "").find("\"itemType\":3"), std::string::npos);
    EXPECT_NE(store.GetString(Inventory::EQUIPABLES, "").find("\"itemType\":4"), std::string::npos);
}

TEST_F(InventoryTest, EquipAndUnequipAnnounceOnceEach) {
    inventory->OnStart();
    Item& sword = inventory->Add(ItemGenerator::Plain(ItemType::Weapon));
    int equips = 0, unequips = 0;
    inventory->onEquip.Add([&](Item&) { ++equips; });
    inventory->onUnequip.Add([&](Item&) { ++unequips; });
    inventory->Equip(sword);
    // Equipping a worn item, like taking off one that is not worn, is silent, so listeners that
    // add stats do not add them twice.
    inventory->Equip(sword);
    EXPECT_EQ(equips, 1);
    inventory->Unequip(sword);
    inventory->Unequip(sword);
    EXPECT_EQ(unequips, 1);
    EXPECT_FALSE(sword.isEquiped);
}

TEST_F(InventoryTest, NewItemsArePutOnOnlyWhereTheirSlotIsFree) {
    inventory->OnStart();
    EquipableItem& sword = inventory->Add(ItemGenerator::Plain(ItemType::Weapon));
    EXPECT_TRUE(inventory->EquipIfSlotFree(sword));
    EquipableItem& second = inventory->Add(ItemGenerator::Plain(ItemType::Weapon));
    EXPECT_FALSE(inventory->EquipIfSlotFree(second));
    // A tool is a weapon too.
    Tool& hatchet =
        inventory->Add(ToolEntry::CreateItem(*inventory, 0, StatType::WoodDamage, ItemConfigType::Hatchet));
    EXPECT_FALSE(inventory->EquipIfSlotFree(hatchet));
    EquipableItem& boots = inventory->Add(ItemGenerator::Plain(ItemType::Boots));
    EXPECT_TRUE(inventory->EquipIfSlotFree(boots));
    inventory->Unequip(sword);
    // With the sword off, the hatchet takes the slot and then blocks the second sword, so the
    // sharing works in both directions.
    EXPECT_TRUE(inventory->EquipIfSlotFree(hatchet));
    EXPECT_FALSE(inventory->EquipIfSlotFree(second));
    EXPECT_FALSE(second.isEquiped);
}

// Pieces are separated by "/" and read one by one, so a bad one in the middle must cost neither
// neighbour. The good pieces are written exactly as Save writes them, since the test later
// compares the saved text with them.
TEST_F(InventoryTest, ADamagedPieceLosesNeitherTheOthersNorItself) {
    const std::string good1 =
        R"({"itemType":1,"itemClassType":0,"rarity":0,"isEquiped":false,"level":2,"maxLevel":10,"configType":1,"wrappers":[]})";
    const std::string good2 =
        R"({"itemType":2,"itemClassType":3,"rarity":2,"isEquiped":true,"level":1,"maxLevel":60,"configType":2,"wrappers":[]})";
    struct Damage {
        const char* what;
        std::string piece;
    };
    for (const Damage& damage : {Damage{"cut off", R"({"itemType":3,"itemCla)"},
                                 Damage{"rarity out of range", R"({"itemType":3,"rarity":42})"},
                                 Damage{"config type without data", R"({"itemType":3,"configType":7})"},
                                 Damage{"garbage", "\x01\x02 not json"}}) {
        SCOPED_TRACE(damage.what);
        // Each pass needs a fresh store, or the copy kept by the previous pass would still occupy
        // the first ".unreadable" key.
        store = platform::MemoryKeyValueStore{};
        const std::string original = good1 + "/" + damage.piece + "/" + good2;
        store.SetString(Inventory::EQUIPABLES, original);
        ResetInventory();
        // Otherwise a warning left from an earlier pass could satisfy the check below.
        platform::Log::ClearRecent();
        inventory->OnStart();
        ASSERT_EQ(inventory->eItems.size(), 2u);
        EXPECT_EQ(inventory->eItems[0]->itemType, ItemType::Shield);
        EXPECT_EQ(inventory->eItems[1]->itemType, ItemType::Helmet);
        EXPECT_TRUE(inventory->eItems[1]->isEquiped);
        // The whole text is kept, not just the bad piece.
        EXPECT_EQ(store.GetString("inventory_equipables.unreadable", ""), original);
        bool warned = false;
        for (const std::string& line : platform::Log::Recent()) {
            // Pieces are counted from 1, and the total includes the unreadable one.
            warned |= line.find("piece 2 of 3 in \"inventory_equipables\"") != std::string::npos;
        }
        EXPECT_TRUE(warned);

        // The next save writes what was read; the kept original is never overwritten.
        inventory->Save();
        EXPECT_EQ(store.GetString(Inventory::EQUIPABLES, ""), good1 + "/" + good2);
        // A second, different damaged text. The first key is taken, so this one goes under the
        // same name with ".2" added.
        store.SetString(Inventory::EQUIPABLES, good1 + "/{broken again");
        ResetInventory();
        inventory->OnStart();
        EXPECT_EQ(inventory->eItems.size(), 1u);
        EXPECT_EQ(store.GetString("inventory_equipables.unreadable", ""), original);
        EXPECT_EQ(store.GetString("inventory_equipables.unreadable.2", ""), good1 + "/{broken again");
    }
}

TEST_F(InventoryTest, AddChestMakesAThirtySecondChestOfKindOne) {
    inventory->OnStart();
    Chest& chest = inventory->AddChest();
    EXPECT_EQ(chest.configType, ItemConfigType::Chest);
    EXPECT_EQ(chest.openingTime, 30.0f);
    EXPECT_EQ(chest.id, 1);
    EXPECT_EQ(chest.name, "Chest");
    EXPECT_FALSE(chest.loot.empty());
    // Comparing the full text pins the field names, their order and the number format of saved
    // chests. The loot is filled in but is not part of the text.
    EXPECT_EQ(
        store.GetString(Inventory::CHESTS, ""),
        R"({"isOpening":false,"isOpened":false,"openedTime":0.0,"openingTime":30.0,"id":1,"rarity":0,"isEquiped":false,"level":0,"maxLevel":0,"configType":9,"wrappers":[]})");
    chest.isOpening = true;
    chest.openedTime = 1000;
    chest.Process(1010);
    EXPECT_FALSE(chest.isOpened);
    // Opened at 1000 and taking 30 seconds, the chest has 1000 + 30 - 1010 = 20 left.
    EXPECT_DOUBLE_EQ(chest.newRef, 20);
    bool opened = false;
    chest.onOpen.Add([&](bool value) { opened = value; });
    // Exactly 30 seconds after the start nothing is left, and that already counts as open.
    chest.Process(1030);
    EXPECT_TRUE(chest.isOpened && opened);
}

}  // namespace
}  // namespace zorvic::items
