// What the player does with items in the windows that moves money (upgrading,
// selling, merging) or changes what is worn reaches the save together with
// the wallet: a game killed before its next stop must not give back an upgrade
// already paid for, nor keep a sold or merged item beside the money it brought.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "BootedGameTest.h"
#include "buildings/EquipableItemPageView.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/MergeRefund.h"
#include "buildings/MergeWindow.h"
#include "economy/CostCodec.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemGenerator.h"
#include "platform/base/Service.h"
#include "platform/store/SaveSnapshot.h"
#include "ui/InfoWindow.h"
#include "ui/NewItem.h"
#include "ui/WindowRequests.h"

namespace zorvic::app {
namespace {

using buildings::ItemView;
using economy::ResourceType;
using items::Inventory;
using items::ItemType;
using platform::Service;

class ItemTradeSaveTest : public testing::BootedGameTest {
protected:
    // Without filling the wallet: a game started again on the same save.
    void Restart() {
        // The old game goes first, so two games never hold the same save. Anything taken from it,
        // such as a reference to a resource, dangles afterwards and must be fetched again.
        game.reset();
        BootedGameTest::Boot([] {
            // The tests tap widgets, so existing is not enough: the window must have run its first
            // frame.
            auto* window = Service<buildings::EquipmentWindow>::Find();
            return window && window->HasRunFirstFrame();
        });
    }
    void Boot() {
        Restart();
        // Enough for the prices in these tests, but floats near 1e9 are 64 apart, so small gains
        // would be rounded away. Tests that check exact gold set a lower amount first.
        for (ResourceType type : {ResourceType::Gold, ResourceType::MoonEssence, ResourceType::Rune})
            Hero().resourcesData.GetResource(type).SetValue(1e9f);
    }
    items::EquipableItem& Add(ItemType type, int level = 1) {
        auto item = items::ItemGenerator::Plain(type);
        item->level = level;
        return Bag().Add(std::move(item));
    }
    std::array<std::string, 4> Stored() {
        std::array<std::string, 4> texts;
        const std::array<std::string_view, 4> keys = {Inventory::EQUIPABLES, Inventory::RINGS, Inventory::TOOLS,
                                                      Inventory::CHESTS};
        for (std::size_t i = 0; i < keys.size(); ++i) texts[i] = game->Store().GetString(keys[i], "");
        return texts;
    }
    // The store already holds the inventory as it is now.
    bool InStore() {
        // The texts are read before saving: if a fresh save changes nothing, nothing was pending.
        // The call itself writes, so a failed check does not carry over into the next one.
        const auto before = Stored();
        Bag().Save();
        return Stored() == before;
    }
    void Open(ui::WindowType type) {
        ui::RequestOpen(type);
        Frames(1);
    }
    ItemView* ViewOf(const items::Item& item, const std::vector<ItemView*>& views) {
        // Views are matched by the item's address, since several items can have the same type and
        // level.
        for (ItemView* view : views) {
            if (view->item == &item) return view;
        }
        return nullptr;
    }
    // A failed assertion in here leaves only this helper, not the test, so callers check the
    // item's state afterwards. The tap selects the item and a frame passes before the page's
    // button is clicked.
    void Press(const items::Item& item, platform::Button* button) {
        ItemView* view = ViewOf(item, Service<buildings::EquipmentWindow>::Find()->AllViews());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->Tap());
        Frames(1);
        ASSERT_TRUE(button && button->Click());
        Frames(1);
    }
};

TEST_F(ItemTradeSaveTest, WearingUpgradingAndSellingOnThePagesReachTheStoreAtOnce) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    items::EquipableItem& helmet = Add(ItemType::Helmet);
    items::EquipableItem& boots = Add(ItemType::Boots, 4);
    Open(ui::WindowType::Inventory);
    // The starting point: the added items are already stored, so the checks below speak only for
    // the action before them.
    ASSERT_TRUE(InStore());

    Press(helmet, page.equip);
    ASSERT_TRUE(helmet.isEquiped);
    EXPECT_TRUE(InStore()) << "worn";
    Press(helmet, page.upgrade);
    ASSERT_EQ(helmet.level, 2);
    EXPECT_TRUE(InStore()) << "upgraded";
    Press(helmet, page.equip);
    ASSERT_FALSE(helmet.isEquiped);
    EXPECT_TRUE(InStore()) << "taken off";

    Press(boots, page.dismantle);
    // Selling asks first; the sale goes through on the info window's button.
    ASSERT_TRUE(Service<ui::InfoWindow>::Find()->button->Click());
    Frames(1);
    ASSERT_EQ(Bag().eItems.size(), 1u);
    EXPECT_TRUE(InStore()) << "sold";
}

TEST_F(ItemTradeSaveTest, AMergeReachesTheStoreAtOnce) {
    Boot();
    std::vector<items::EquipableItem*> swords;
    for (int i = 0; i < 3; ++i) swords.push_back(&Add(ItemType::Weapon, 3));
    Open(ui::WindowType::Merge);
    auto& merge = *Service<buildings::MergeWindow>::Find();
    // Each tap puts one sword into the merge, and crafting then leaves a single item in place of
    // the three.
    for (items::EquipableItem* sword : swords) ASSERT_TRUE(ViewOf(*sword, merge.itemViews)->Tap());
    ASSERT_TRUE(merge.craftButton->Click());
    ASSERT_EQ(Bag().eItems.size(), 1u);
    EXPECT_TRUE(InStore());
    ASSERT_TRUE(Service<ui::NewItem>::Find()->button->Click());
    // Checked again because closing the pop-up is a step of its own, the one that pays the refund.
    EXPECT_TRUE(InStore());
}

TEST_F(ItemTradeSaveTest, AMergesRefundIsInTheSameFlushAsTheMergeAndSurvivesAnEndBeforeThePopUpCloses) {
    testing::TempDir dir;
    savePath = dir / "save.db";
    Boot();
    auto& gold = Hero().resourcesData.GetResource(ResourceType::Gold);
    // Low enough for the refund to show exactly, unlike the amount Boot gives.
    gold.SetValue(1000);
    std::vector<items::EquipableItem*> swords;
    for (int i = 0; i < 3; ++i) swords.push_back(&Add(ItemType::Weapon, 3));
    // The first sword is the one kept, so the refund covers the second and third. It is worked out
    // before crafting, while those two still exist.
    const economy::Cost refund = swords[1]->GetSellCost() + swords[2]->GetSellCost();
    ASSERT_GT(refund[ResourceType::Gold], 0);
    Open(ui::WindowType::Merge);
    auto& merge = *Service<buildings::MergeWindow>::Find();
    for (items::EquipableItem* sword : swords) ASSERT_TRUE(ViewOf(*sword, merge.itemViews)->Tap());
    ASSERT_TRUE(merge.craftButton->Click());
    Frames(1);
    EXPECT_FLOAT_EQ(gold.Value(), 1000) << "paid when the pop-up closes";

    // What a kill now leaves: the last flush holds the merge and what it owes.
    game->Flush();
    // The transparent comparison lets find and count take the key constants without building a
    // string.
    std::map<std::string, platform::StoreValue, std::less<>> flushed;
    // This reads the file itself, not the running game's store, so it sees only what the flush
    // wrote.
    platform::SaveSnapshot::Read(savePath, [&](const platform::StoreEntry& entry) { flushed[entry.key] = entry.value; });
    ASSERT_TRUE(flushed.count(Inventory::EQUIPABLES));
    EXPECT_EQ(std::get<std::string>(flushed.find(Inventory::EQUIPABLES)->second), game->Store().GetString(Inventory::EQUIPABLES, ""));
    ASSERT_TRUE(flushed.count(buildings::MergeRefund::kKey));
    EXPECT_EQ(economy::CostCodec::Parse(std::get<std::string>(flushed.find(buildings::MergeRefund::kKey)->second)), refund);
    // The flushed gold is still without the refund, so the file holds the debt or the payment but
    // not both.
    EXPECT_EQ(core::FloatCodec::Parse(std::get<std::string>(flushed["Gold"])), 1000.0f);

    // The game ends with the pop-up up; the next start pays and says so, once.
    Restart();
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], 1000 + refund[ResourceType::Gold]);
    auto* info = Service<ui::InfoWindow>::Find();
    EXPECT_EQ(info->description->GetText(), "You got " + economy::CostExtensions::ToStringCost(refund, false));
    // Paying clears the debt, which is why the second restart below leaves the gold unchanged.
    EXPECT_TRUE(buildings::MergeRefund::Owed().IsEmpty());
    Restart();
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], 1000 + refund[ResourceType::Gold]);
    // The temporary folder is local and goes before the fixture's members do, so the game has to
    // let go of the save here.
    game.reset();
}

TEST_F(ItemTradeSaveTest, AnUnreadableOwedRefundPaysNothingAndIsKept) {
    testing::TempDir dir;
    savePath = dir / "save.db";
    // In turn: a negative amount, an unknown resource, an amount given as text, one beyond the
    // range of a float (about 3.4e38), a bare number instead of an object, and a text cut short.
    for (const char* damaged : {"{\"Gold\":-5}", "{\"Nothing\":5}", "{\"Gold\":\"5\"}", "{\"Gold\":1e60}", "5", "{"}) {
        SCOPED_TRACE(damaged);
        Boot();
        Hero().resourcesData.GetResource(ResourceType::Gold).SetValue(1000);
        // All rounds share one save, so each starts with the previous damaged text still there and
        // replaces it.
        game->Store().SetString(buildings::MergeRefund::kKey, damaged);
        Restart();
        EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], 1000);
        // The text stays byte for byte, neither cleared nor rewritten.
        EXPECT_EQ(game->Store().GetString(buildings::MergeRefund::kKey, ""), damaged);
    }
    game.reset();
}

}  // namespace
}  // namespace zorvic::app
