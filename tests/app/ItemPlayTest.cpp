// Items in a booted game: the hero's inventory loads with the world, level
// rewards and kill drops land as pickups with their rarity's colour, walking
// onto one pays it and opens the new-item pop-up, one left behind flies to
// the hero, and what is worn reaches the hero's stats and body.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BootedGameTest.h"
#include "TestSupport.h"
#include "app/Game.h"
#include "balance/Items.h"
#include "hero/Player.h"
#include "hero/VisualPlayerEquipment.h"
#include "items/ChestLoot.h"
#include "items/Inventory.h"
#include "items/ItemGenerator.h"
#include "items/ItemHelper.h"
#include "items/Loot.h"
#include "items/RarityColors.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/NewItem.h"

namespace zorvic::app {
namespace {

using platform::Service;
using platform::Vector3;

class ItemPlayTest : public testing::BootedGameTest {
protected:
    // The boot waits until the item helper is registered, which is what lets Helper() dereference
    // it without a check. Call this first in each test.
    void Boot() {
        BootedGameTest::Boot([] { return Service<items::ItemHelper>::Find() != nullptr; });
    }
    items::ItemHelper& Helper() { return *Service<items::ItemHelper>::Find(); }
    // Open means the canvas group takes input. A pop-up or group that is missing also counts as
    // closed, so a false here does not prove that the pop-up exists.
    bool PopupOpen() {
        auto* popup = Service<ui::NewItem>::Find();
        return popup && popup->canvasGroup && popup->canvasGroup->interactable;
    }
};

TEST_F(ItemPlayTest, TheLevelFourArmourLandsByTheHeroAndWalkingOntoItOpensThePopup) {
    Boot();
    items::Loot* dropped = nullptr;
    // Subscribed before the first level is gained, so a drop at level 2 or 3 would show up in the
    // null check below.
    Helper().onDropped.Add([&](items::Loot& loot) { dropped = &loot; });
    hero::Player& hero = Hero();
    while (hero.level.Value() < 3) hero.GiveExp(hero.needExp);
    EXPECT_EQ(dropped, nullptr);
    // Read at level 3, so the sum checked after the pickup also holds the fourth level itself to
    // adding no health.
    const float health = hero.Stat(stats::StatType::Health);
    hero.GiveExp(hero.needExp);
    ASSERT_EQ(hero.level.Value(), 4);
    ASSERT_NE(dropped, nullptr);
    const items::EquipableItem& armour = *dropped->HeldItem();
    EXPECT_EQ(armour.itemType, items::ItemType::Armor);
    EXPECT_EQ(armour.rarity, items::Rarity::Common);
    EXPECT_EQ(dropped->GetSceneObject().GetBehaviour<platform::ModelView>()->tint,
              items::RarityColor(items::Rarity::Common));
    // It lands one unit from a point one unit ahead of the hero; the hero steps
    // aside so as not to stand on it.
    const Vector3 ahead = hero.GetTransform().Position() + Vector3(0, 0, 1);
    // The point ahead is computed before this step; afterwards it could no longer be derived from
    // the hero's position.
    hero.GetTransform().SetPosition(hero.GetTransform().Position() + Vector3(4, 0, 0));
    Frames(40);  // the landing jump
    const Vector3 at = dropped->GetTransform().Position();
    // The height is replaced by that of the reference point, so only the distance along the ground
    // counts.
    EXPECT_NEAR(glm::length(Vector3(at.x, ahead.y, at.z) - ahead), 1.0f, 0.05f);
    EXPECT_TRUE(Bag().eItems.empty());

    hero.GetTransform().SetPosition(Vector3(at.x, 0, at.z));
    Frames(3);
    ASSERT_EQ(Bag().eItems.size(), 1u);
    EXPECT_EQ(Bag().eItems[0]->name, "Armour");
    // Nothing was worn on the body: the hero puts it on.
    EXPECT_TRUE(Bag().eItems[0]->isEquiped);
    // The last argument is 0 for this Common piece; the Epic set further down passes 3.
    EXPECT_FLOAT_EQ(hero.Stat(stats::StatType::Health),
                    health + balance::Items::GetValue(stats::StatType::Health, 1, 0));
    EXPECT_TRUE(PopupOpen());
    auto* popup = Service<ui::NewItem>::Find();
    ASSERT_TRUE(popup->item);
    auto* name = popup->item->FindAs<platform::Text>("Name");
    ASSERT_TRUE(name);
    EXPECT_NE(name->GetText().find("Armour"), std::string::npos);
    popup->button->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(PopupOpen());
    // The reward is saved with the inventory.
    EXPECT_NE(game->Store().GetString(items::Inventory::EQUIPABLES, "").find("\"itemType\":3"),
              std::string::npos);
    // And a headless run's summary counts it, dropped for the level and picked up.
    nlohmann::json summary;
    game->Summary().onDescribe(summary);
    // The whole object is compared, so an extra counter would fail as well as a wrong one. No
    // enemy was killed, which leaves both kill sources at zero.
    EXPECT_EQ(summary["itemDrops"],
              (nlohmann::json{{"streams", 0}, {"killCounts", 0}, {"levels", 1}, {"pickedUp", 1}}));
}

TEST_F(ItemPlayTest, APickupLeftBehindFliesToTheHeroWithoutThePopup) {
    Boot();
    auto item = items::ItemGenerator::Plain(items::ItemType::Boots);
    // An item built by hand needs the config and the hero before it is dropped.
    item->Init(Bag().itemConfig, &Bag().hero);
    items::Loot* loot =
        Helper().DropItem(std::move(item), Hero().GetTransform().Position() + Vector3(20, 0, 0));
    ASSERT_TRUE(loot);
    // The queue is emptied first, so a Pickup sound held at the end can only come from this
    // flight. The hero never moves towards the item.
    game->Sounds().Drain([](core::Sound) {});
    Frames(60);
    ASSERT_EQ(Bag().eItems.size(), 1u);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(game->Sounds().Holds(core::Sound::Pickup));
}

TEST_F(ItemPlayTest, NoMoreThanSoManyPickupsLieInTheWorld) {
    Boot();
    const Vector3 near = Hero().GetTransform().Position() + Vector3(2, 0, 0);
    std::vector<items::Loot*> drops;
    // Three drops beyond the bound push out the three oldest: drops 0, 1 and 2 are marked
    // collected and drop 3 is the oldest still lying.
    for (std::size_t i = 0; i < items::ItemHelper::kMaxLying + 3; ++i) {
        auto item = items::ItemGenerator::Plain(items::ItemType::Boots);
        item->Init(Bag().itemConfig, &Bag().hero);
        drops.push_back(Helper().DropItem(std::move(item), near));
    }
    // No frame has run yet, so a pickup stops counting as lying once it is sent off, not when it
    // arrives.
    EXPECT_EQ(Helper().Lying(), items::ItemHelper::kMaxLying);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(drops[i]->IsCollected()) << "the oldest fly to the hero";
    EXPECT_FALSE(drops[3]->IsCollected());
    Frames(60);
    // At least three, not exactly three, because pickups still lying may also reach the hero
    // during these frames. The sum below covers either outcome.
    EXPECT_GE(Bag().eItems.size(), 3u);
    EXPECT_EQ(Bag().eItems.size() + Helper().Lying(), drops.size()) << "nothing is lost";
}

TEST_F(ItemPlayTest, TheConsoleDropsNothingWhileItsDropsWouldPassTheBound) {
    Boot();
    auto& console = game->Console();
    const std::size_t streams = Bag().listDrops.size();
    ASSERT_GT(streams, 0u);
    // Twice the bound is enough presses to reach it even at one drop a press. The action must
    // still report success once it has stopped dropping.
    for (std::size_t press = 0; press < 2 * items::ItemHelper::kMaxLying; ++press)
        ASSERT_TRUE(console.Run(items::ItemHelper::kDropAction));
    EXPECT_LE(Helper().Lying(), items::ItemHelper::kMaxLying);
    // One more press could add a drop for each stream and pass the bound. With 4 streams and a
    // bound of 30, say, the presses would stop at 28, since 28 + 4 is over 30.
    EXPECT_GT(Helper().Lying() + streams, items::ItemHelper::kMaxLying) << "it dropped up to the bound";
    EXPECT_TRUE(Bag().eItems.empty()) << "none of its own sent to the hero";
}

TEST_F(ItemPlayTest, KillsCountPerZoneAndABossKillTestsEveryStreamWithTenTimesTheLuck) {
    Boot();
    // Entry 3 for enemy type 2 is the item due at the third kill, so three kills give exactly one
    // drop.
    Helper().enemyTypeData[2].enemyData[3] = Bag().itemConfig.namedItems.at("EmberBlade");
    int drops = 0;
    Helper().onDropped.Add([&](items::Loot&) { ++drops; });
    for (int i = 0; i < 3; ++i) Helper().OnEnemyKilled(2, Vector3(5, 0, 5));
    EXPECT_EQ(game->Store().GetInt("enemy_2", 0), 3);
    EXPECT_EQ(drops, 1);
    // A boss's coefficient makes stream 1's first drop of the day 10 / 20 likely:
    // over 400 kills of a baseline enemy with the count held at 0 about 200 drop.
    int bossDrops = 0;
    for (int i = 0; i < 400; ++i) {
        // Stream 1 is reset before each kill and the others after it, so all of them face every
        // kill with a count of 0 and the odds stay constant.
        Bag().listDrops[0]->Refresh();
        const int before = drops;
        Helper().DropItems(100000, true, Vector3(0, 0, 0));
        // A kill counts once even when several streams drop on it, while the drop counter takes
        // each of them.
        bossDrops += drops > before ? 1 : 0;
        for (std::size_t s = 1; s < Bag().listDrops.size(); ++s) Bag().listDrops[s]->Refresh();
    }
    // Stream 1 gives 200. The other three add kills only where stream 1 failed, which is half of
    // them: 400 * 0.5 * (0.2 + 0.033 + 0.005) is about 48. The centre is near 248, and with a
    // standard deviation of about 10 kills the margin of 60 leaves chance failures very unlikely.
    EXPECT_NEAR(bossDrops, 200 + 400 * 0.5 * (10.0 / 50 + 10.0 / 300 + 10.0 / 2000), 60);
    nlohmann::json summary;
    game->Summary().onDescribe(summary);
    EXPECT_EQ(summary["itemDrops"]["killCounts"], 1);
    // All drops but the one from the kill count came from streams. The boss tally would be too low
    // here, as it merges several drops from one kill.
    EXPECT_EQ(summary["itemDrops"]["streams"], drops - 1);
}

TEST_F(ItemPlayTest, AWornSetReachesTheHerosStatsAndBodyAndComesBackAfterARestart) {
    testing::TempDir dir;
    // Set before booting, so that both games in this test run on the same file.
    savePath = dir / "save.db";
    Boot();
    const float attack = Hero().Stat(stats::StatType::Attack);
    // Values 0 to 5 give one item of each type, so no piece takes another's place when worn.
    for (int t = 0; t < 6; ++t) {
        auto item = items::ItemGenerator::Plain(static_cast<items::ItemType>(t));
        // Rarity and class are set before the item is equipped, so the stats are worked out from
        // the final values.
        item->rarity = items::Rarity::Epic;
        item->itemClassType = items::ItemClassType::Fire;
        Bag().Equip(Bag().Add(std::move(item)));
    }
    const float worn = Hero().Stat(stats::StatType::Attack);
    // Beyond the value of the attack piece, the full set adds 3 * 4 * 0.5 = 6.
    EXPECT_FLOAT_EQ(worn, attack + balance::Items::GetValue(stats::StatType::Attack, 1, 3) + 3 * 4 * 0.5f);
    // The hero is looked up at each call, so the same lambda serves the new hero after the
    // restart.
    auto shown = [&] {
        int count = 0;
        for (const auto& slot : Hero().visualPlayerEquipment->visualSlots)
            count += slot.currentObject ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 6);
    // The game quits and is destroyed before the second boot opens its save. References into the
    // old game are dead from here on; the floats read earlier stay usable.
    game->OnApplicationQuit();
    game.reset();

    Boot();
    ASSERT_EQ(Bag().eItems.size(), 6u);
    EXPECT_FLOAT_EQ(Hero().Stat(stats::StatType::Attack), worn);
    EXPECT_EQ(shown(), 6);
    Bag().Unequip(*Bag().eItems[0]);
    // Taking off the first piece removes its own attack value, but the 6 from the set stays with
    // five pieces worn.
    EXPECT_FLOAT_EQ(Hero().Stat(stats::StatType::Attack), attack + 3 * 4 * 0.5f);
    EXPECT_EQ(shown(), 5);
}

TEST_F(ItemPlayTest, AChestOfThreeEntriesPaysThemOnePopupAtATimeAndTheThirdButtonCloses) {
    Boot();
    auto& wallet = Hero().resourcesData;
    const float gold = wallet[economy::ResourceType::Gold];
    const std::vector<items::ChestLootEntry> entries = {
        {items::ChestLootEntry::Kind::Resources, economy::ResourceType::Gold, 100, items::Rarity::Common},
        {items::ChestLootEntry::Kind::Resources, economy::ResourceType::Crystal, 2, items::Rarity::Common},
        {items::ChestLootEntry::Kind::RandomItem, economy::ResourceType::Gold, 0, items::Rarity::Epic}};
    const auto loot =
        items::ChestLoot::Make(entries, Bag().itemConfig, wallet, Service<platform::Random>::Get());
    auto& popup = Service<ui::NewItem>::Get();
    // The first entry is paid at once and each press pays the next: 100 gold now, 2 crystals on
    // the first press, the item on the second. The third press finds nothing left and closes the
    // pop-up.
    items::ChestLoot::CollectAll(Bag(), loot, popup);
    EXPECT_TRUE(PopupOpen());
    EXPECT_FLOAT_EQ(wallet[economy::ResourceType::Gold], gold + 100);
    // The absolute zero relies on a new game holding no crystals; gold is compared with its
    // starting amount instead.
    EXPECT_FLOAT_EQ(wallet[economy::ResourceType::Crystal], 0);
    popup.button->onClick.Invoke();
    EXPECT_FLOAT_EQ(wallet[economy::ResourceType::Crystal], 2);
    EXPECT_TRUE(Bag().eItems.empty());
    popup.button->onClick.Invoke();
    ASSERT_EQ(Bag().eItems.size(), 1u);
    EXPECT_EQ(Bag().eItems[0]->rarity, items::Rarity::Epic);
    EXPECT_NE(Bag().eItems[0]->itemClassType, items::ItemClassType::None);
    EXPECT_TRUE(PopupOpen());
    popup.button->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(PopupOpen());
    // The closing press must not pay the last entry again.
    EXPECT_EQ(Bag().eItems.size(), 1u);
    // The entry still describes itself as unknown after its item has been handed over.
    EXPECT_EQ(loot[2]->GetData().first, "???");
    EXPECT_EQ(loot[2]->GetData().second, Bag().itemConfig.randomIcon);
}

}  // namespace
}  // namespace zorvic::app
