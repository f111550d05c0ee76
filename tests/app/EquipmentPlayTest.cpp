// The equipment screens in a booted game: the equipment window with its slots,
// groups and stat rows, the item pages (equip, unequip, upgrade, sell, the
// comparison with what is worn), the hero stats window, the tools window and
// the merge window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BootedGameTest.h"
#include "app/Game.h"
#include "balance/Items.h"
#include "balance/Medals.h"
#include "balance/MedalType.h"
#include "buildings/BuildingComponent.h"
#include "buildings/EquipableItemPageView.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/MergeWindow.h"
#include "buildings/Mine.h"
#include "buildings/OpenWindowHouse.h"
#include "buildings/RingItemPageView.h"
#include "buildings/SlotView.h"
#include "buildings/StatsWindow.h"
#include "buildings/ToolItemPageView.h"
#include "buildings/ToolsWindow.h"
#include "devtools/AutoPlayer.h"
#include "devtools/GearHand.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "items/AchievementNotify.h"
#include "items/Inventory.h"
#include "items/InventoryMention.h"
#include "items/ItemGenerator.h"
#include "items/Ring.h"
#include "items/Tool.h"
#include "items/ToolEntry.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/MemoryAnalytics.h"
#include "progression/MedalsWindow.h"
#include "progression/NewMedal.h"
#include "ui/InfoWindow.h"
#include "ui/NewItem.h"
#include "ui/OpenedMarker.h"
#include "ui/ViewContainer.h"
#include "ui/WindowRequests.h"

namespace zorvic::app {
namespace {

using buildings::EquipmentWindow;
using buildings::ItemView;
using economy::ResourceType;
using items::ItemClassType;
using items::ItemType;
using items::Rarity;
using platform::Service;
using stats::StatType;

class EquipmentPlayTest : public testing::BootedGameTest {
protected:
    void Boot() {
        BootedGameTest::Boot([] {
            auto* window = Service<EquipmentWindow>::Find();
            return window && window->HasRunFirstFrame();
        });
    }
    EquipmentWindow& Window() { return *Service<EquipmentWindow>::Find(); }
    bool Opened(const ui::AWindow& window) {
        return Service<platform::World>::Get().Has<ui::OpenedMarker>(window.GetSceneObject().GetEntity());
    }
    void Open(ui::WindowType type) {
        ui::RequestOpen(type);
        Frames(1);
    }
    items::EquipableItem& Add(ItemType type, Rarity rarity = Rarity::Common, ItemClassType itemClass = ItemClassType::None,
                              int level = 1) {
        auto item = items::ItemGenerator::Plain(type);
        item->rarity = rarity;
        item->itemClassType = itemClass;
        item->level = level;
        return Bag().Add(std::move(item));
    }
    ItemView* ViewOf(const items::Item& item) {
        for (ItemView* view : Window().AllViews()) {
            if (view->item == &item) return view;
        }
        return nullptr;
    }
    // Taps the item's view, then the page's button, as the player does.
    void PressOnPage(const items::Item& item, buildings::ItemPageView& page, platform::Button* button) {
        ItemView* view = ViewOf(item);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->Tap());
        Frames(1);
        ASSERT_TRUE(Opened(page));
        ASSERT_TRUE(button->Click());
        Frames(1);
    }
    buildings::ABuilding* Building(const std::string& name) {
        auto& all = game->GetEngine().world.GetFilter<platform::With<buildings::BuildingComponent>>();
        for (int i = 0; i < all.Count(); ++i) {
            buildings::ABuilding* b = all.Get<buildings::BuildingComponent>(i).building;
            if (b && b->buildingData.name == name) return b;
        }
        return nullptr;
    }
    void Rich() {
        for (ResourceType type : {ResourceType::Gold, ResourceType::MoonEssence, ResourceType::Rune})
            Hero().resourcesData.GetResource(type).SetValue(1e9f);
    }

};

TEST_F(EquipmentPlayTest, EquippingFromThePageMovesStatsBothWaysAndTheViewBetweenListAndSlot) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    const float attack = Hero().Stat(StatType::Attack);
    items::EquipableItem& sword = Add(ItemType::Weapon, Rarity::Rare, ItemClassType::Fire);
    Open(ui::WindowType::Inventory);
    ItemView* view = ViewOf(sword);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->slotView, nullptr);
    EXPECT_EQ(Window().itemsContainer->viewNums, 1);

    PressOnPage(sword, page, page.equip);
    EXPECT_TRUE(sword.isEquiped);
    EXPECT_FALSE(Opened(page));
    EXPECT_TRUE(Opened(Window()));
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), attack + sword.stats[0]->value);
    ASSERT_NE(view->slotView, nullptr);
    EXPECT_EQ(Window().itemsContainer->viewNums, 0);
    EXPECT_EQ(Hero().attackModifiers.size(), 1u);  // the fire aura, bound to the hero
    EXPECT_EQ(page.equipText->GetText(), "EQUIP");

    PressOnPage(sword, page, page.equip);
    EXPECT_FALSE(sword.isEquiped);
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), attack);
    EXPECT_EQ(view->slotView, nullptr);
    EXPECT_EQ(Window().itemsContainer->viewNums, 1);
    EXPECT_TRUE(Hero().attackModifiers.empty());
}

TEST_F(EquipmentPlayTest, APageShowsEachStatAgainstTheWornItemAndAWeaponsEffect) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    items::EquipableItem& worn = Add(ItemType::Weapon, Rarity::Common);
    Bag().Equip(worn);
    items::EquipableItem& better = Add(ItemType::Weapon, Rarity::Epic, ItemClassType::Poison);
    Open(ui::WindowType::Inventory);
    ASSERT_TRUE(ViewOf(better)->Tap());
    Frames(1);
    ASSERT_FALSE(page.statViews.empty());
    const float gain = better.stats[0]->value - worn.stats[0]->value;
    EXPECT_GT(gain, 0);
    EXPECT_EQ(page.statViews[0]->compare->GetText(), buildings::StatView::ComparisonText(gain, ""));
    EXPECT_NE(page.statViews[0]->compare->GetText().find("#44DD44"), std::string::npos);  // better: green
    // The next level's value in green, the effect's text in the ability panel.
    EXPECT_NE(page.statViews[0]->value->GetText().find("<color=#00DD00>("), std::string::npos);
    EXPECT_TRUE(page.abilityPanel->ActiveSelf());
    EXPECT_NE(page.abilityDescription->GetText().find("poison damage for 6 seconds"), std::string::npos);
    EXPECT_EQ(page.levelText->GetText(), "Lvl 1/" + std::to_string(balance::Items::GetMaxLevel(Rarity::Epic)));

    ui::RequestClose(ui::WindowType::ItemPage);
    Frames(1);
    ASSERT_TRUE(ViewOf(worn)->Tap());  // the worn one compares with nothing
    Frames(1);
    EXPECT_FALSE(page.statViews[0]->compare->ActiveSelf());
    EXPECT_EQ(page.equipText->GetText(), "UNEQUIP");
}

TEST_F(EquipmentPlayTest, UpgradingOnThePagePaysRaisesTheLevelAndLightsTheBadges) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    items::EquipableItem& helmet = Add(ItemType::Helmet);
    Open(ui::WindowType::Inventory);
    auto* badge = Service<items::InventoryMention>::Find();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->State());
    Rich();  // the essences changed: the badges follow
    EXPECT_TRUE(ViewOf(helmet)->mention->ActiveSelf());
    EXPECT_TRUE(badge->State());
    const economy::Cost price = helmet.cost;
    ASSERT_TRUE(ViewOf(helmet)->Tap());
    Frames(1);
    ASSERT_TRUE(page.upgrade->Click());
    EXPECT_EQ(helmet.level, 2);
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], 1e9f - price[ResourceType::Gold]);
    EXPECT_EQ(ViewOf(helmet)->level->GetText(), "Lvl 2");
    EXPECT_EQ(page.levelText->GetText(), "Lvl 2/10");
    for (int i = 0; i < 20; ++i) page.upgrade->Click();
    EXPECT_EQ(helmet.level, 10);
    EXPECT_EQ(page.upgradeText->GetText(), "MAX");
    EXPECT_EQ(page.upgradePrice->GetText(), "");
    EXPECT_FALSE(page.upgrade->interactable);
}

TEST_F(EquipmentPlayTest, SellingAWornRingTakesItOffFirstAndALevelOneOneGivesNothing) {
    Boot();
    auto& page = *Service<buildings::RingItemPageView>::Find();
    auto* info = Service<ui::InfoWindow>::Find();
    Hero().level.SetValue(10);  // both ring slots open
    auto makeRing = [&](int level) -> items::Ring& {
        auto ring = std::make_unique<items::Ring>();
        ring->wrappers.push_back({StatType::Attack, stats::StatModType::Flat, "", 5});
        ring->ringPower = 10;
        ring->level = level;
        ring->maxLevel = 18;
        return Bag().Add(std::move(ring));
    };
    items::Ring& plain = makeRing(1);
    items::Ring& raised = makeRing(4);
    Bag().Equip(raised);
    Open(ui::WindowType::Inventory);
    const float attack = Hero().Stat(StatType::Attack);

    PressOnPage(plain, page, page.dismantle);
    EXPECT_EQ(info->description->GetText(), "Would you like dismantle item?");
    EXPECT_EQ(info->buttonText->GetText(), "CONTINUE");
    const float gold = Hero().resourcesData[ResourceType::Rune];
    ASSERT_TRUE(info->button->Click());
    Frames(1);
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Rune], gold);
    EXPECT_EQ(Bag().rings.size(), 1u);

    const economy::Cost back = raised.GetSellCost();
    ASSERT_FALSE(back.IsEmpty());
    PressOnPage(raised, page, page.dismantle);
    EXPECT_EQ(info->description->GetText(),
              "Would you like sell item for " + economy::CostExtensions::ToStringCost(back, false));
    ASSERT_TRUE(info->button->Click());
    Frames(1);
    EXPECT_TRUE(Bag().rings.empty());
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Rune], back[ResourceType::Rune]);
    EXPECT_LT(Hero().Stat(StatType::Attack), attack);  // its stat left the hero
    EXPECT_FALSE(Opened(page));
    EXPECT_TRUE(Window().ringViews.empty());
}

TEST_F(EquipmentPlayTest, SellingAWornSwordTakesItOffFirstAndPaysItsUpgradesBack) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    auto* info = Service<ui::InfoWindow>::Find();
    const float attack = Hero().Stat(StatType::Attack);
    items::EquipableItem& sword = Add(ItemType::Weapon, Rarity::Rare, ItemClassType::Fire, 5);
    Bag().Equip(sword);
    ASSERT_GT(Hero().Stat(StatType::Attack), attack);
    ASSERT_EQ(Hero().attackModifiers.size(), 1u);
    // What the four upgrades from level 1 cost.
    economy::Cost back;
    for (int level = 1; level < 5; ++level) back += balance::Items::GetUpgradeCost(level);
    ASSERT_EQ(sword.GetSellCost(), back);
    const float gold = Hero().resourcesData[ResourceType::Gold];
    const float essence = Hero().resourcesData[ResourceType::MoonEssence];
    Open(ui::WindowType::Inventory);
    ItemView* view = ViewOf(sword);
    ASSERT_NE(view, nullptr);
    buildings::SlotView* slot = view->slotView;
    ASSERT_NE(slot, nullptr);

    PressOnPage(sword, page, page.dismantle);
    EXPECT_EQ(info->description->GetText(),
              "Would you like sell item for " + economy::CostExtensions::ToStringCost(back, false));
    ASSERT_TRUE(info->button->Click());
    Frames(1);
    EXPECT_TRUE(Bag().eItems.empty());
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), attack);  // taken off before it went
    EXPECT_TRUE(Hero().attackModifiers.empty());
    EXPECT_TRUE(slot->IsFree());
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], gold + back[ResourceType::Gold]);
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::MoonEssence], essence + back[ResourceType::MoonEssence]);
    EXPECT_FALSE(Opened(page));
    EXPECT_TRUE(Opened(Window()));
}

TEST_F(EquipmentPlayTest, RingSlotsLockBelowTheirLevelAndUnlockAtOnceWhileOpen) {
    Boot();
    auto& page = *Service<buildings::RingItemPageView>::Find();
    auto ring = std::make_unique<items::Ring>();
    ring->wrappers.push_back({StatType::Health, stats::StatModType::Flat, "", 30});
    ring->maxLevel = 18;
    items::Ring& added = Bag().Add(std::move(ring));
    Open(ui::WindowType::Inventory);
    ASSERT_EQ(Window().ringSlotViews.size(), 2u);
    buildings::SlotView& first = *Window().ringSlotViews[0];
    ASSERT_GT(first.levelCondition, 1);
    EXPECT_TRUE(first.isLocked);
    EXPECT_EQ(first.levelLock->GetText(), "LV." + std::to_string(first.levelCondition));
    ASSERT_TRUE(ViewOf(added)->Tap());
    Frames(1);
    EXPECT_FALSE(page.equip->interactable);  // its only slots are locked
    ui::RequestClose(ui::WindowType::RingPage);
    Frames(1);

    while (Hero().level.Value() < first.levelCondition) Hero().GiveExp(Hero().needExp);
    EXPECT_FALSE(first.isLocked);
    EXPECT_FALSE(first.lockPanel->ActiveSelf());
    PressOnPage(added, page, page.equip);
    EXPECT_TRUE(added.isEquiped);
    EXPECT_EQ(ViewOf(added)->slotView, &first);
}

TEST_F(EquipmentPlayTest, ASwordReplacesTheHatchetInTheWeaponSlotAndTheOtherWayRound) {
    Boot();
    auto& page = *Service<buildings::EquipableItemPageView>::Find();
    auto& toolPage = *Service<buildings::ToolItemPageView>::Find();
    items::Tool& hatchet = Bag().Add(items::ToolEntry::CreateItem(Bag(), 0, StatType::WoodDamage,
                                                                  items::ItemConfigType::Hatchet));
    items::EquipableItem& sword = Add(ItemType::Weapon);
    Bag().Equip(hatchet);
    Open(ui::WindowType::Inventory);
    ASSERT_NE(ViewOf(hatchet)->slotView, nullptr);
    PressOnPage(sword, page, page.equip);
    EXPECT_TRUE(sword.isEquiped);
    EXPECT_FALSE(hatchet.isEquiped);
    EXPECT_EQ(ViewOf(hatchet)->slotView, nullptr);
    EXPECT_EQ(Window().toolsContainer->viewNums, 1);

    PressOnPage(hatchet, toolPage, toolPage.equip);
    EXPECT_TRUE(hatchet.isEquiped);
    EXPECT_FALSE(sword.isEquiped);
    EXPECT_EQ(toolPage.goalViews.size(), 0u);  // the page closed: its goal rows went back
}

TEST_F(EquipmentPlayTest, TheToolPageListsItsGoalsWithTheirProgress) {
    Boot();
    auto& toolPage = *Service<buildings::ToolItemPageView>::Find();
    items::Tool& hatchet = Bag().Add(items::ToolEntry::CreateItem(Bag(), 0, StatType::WoodDamage,
                                                                  items::ItemConfigType::Hatchet));
    hatchet.goalsAchieved = 50;
    Open(ui::WindowType::Inventory);
    ASSERT_TRUE(ViewOf(hatchet)->Tap());
    Frames(1);
    ASSERT_EQ(toolPage.goalViews.size(), 6u);
    EXPECT_EQ(toolPage.goalViews[0]->achievementProgress->GetText(), "");  // 40 reached
    EXPECT_EQ(toolPage.goalViews[1]->achievementProgress->GetText(), "50/80");
    EXPECT_EQ(toolPage.goalViews[0]->imageCompleted->color.a, 1);
    EXPECT_EQ(toolPage.goalViews[1]->imageCompleted->color.a, 0);
    EXPECT_TRUE(toolPage.goalViews[2]->permanentBonus->ActiveSelf());
    EXPECT_FALSE(toolPage.goalViews[0]->permanentBonus->ActiveSelf());
    EXPECT_FALSE(toolPage.upgrade->ActiveSelf());
}

TEST_F(EquipmentPlayTest, GroupsSortAndAToggleShowsOneGroupAlone) {
    Boot();
    items::EquipableItem& boots = Add(ItemType::Boots, Rarity::Common);
    items::EquipableItem& rare = Add(ItemType::Armor, Rarity::Rare, ItemClassType::Fire);
    items::EquipableItem& helmet = Add(ItemType::Helmet, Rarity::Common);
    Bag().AddChest();
    auto opening = std::make_unique<items::Chest>();
    opening->isOpening = true;
    Bag().Add(std::move(opening));
    Open(ui::WindowType::Inventory);
    ASSERT_EQ(Window().equipableViews.size(), 3u);
    EXPECT_EQ(Window().chestViews.size(), 1u);  // the chest being opened is not in the bag's list
    const platform::Widget& list = *Window().itemsContainer->root;
    auto at = [&](const items::Item& item) { return ViewOf(item)->Root().SiblingIndex(); };
    EXPECT_LT(at(rare), at(helmet));  // rarity first
    EXPECT_LT(at(helmet), at(boots));  // then the type
    EXPECT_EQ(list.ChildCount(), 3u);

    ASSERT_TRUE(Window().chestsToggle->Click());
    EXPECT_FALSE(Window().itemsContainer->isActive);
    EXPECT_TRUE(Window().chestsContainer->isActive);
    ASSERT_TRUE(Window().chestsToggle->Click());
    EXPECT_TRUE(Window().itemsContainer->isActive);

    ui::RequestClose(ui::WindowType::Inventory);
    Frames(1);
    EXPECT_TRUE(Window().equipableViews.empty());
    EXPECT_EQ(Window().itemsContainer->viewNums, 0);
}

TEST_F(EquipmentPlayTest, TheStatsWindowShowsEveryHeroStat) {
    Boot();
    auto& stats = *Service<buildings::StatsWindow>::Find();
    EXPECT_EQ(stats.statViews.size(), Hero().playerStats.Stats().size());
    Open(ui::WindowType::Stats);
    EXPECT_EQ(stats.statViews[0]->value->GetText(), Hero().playerStats[StatType::Attack].ToString());
}

TEST_F(EquipmentPlayTest, TheToolsWindowSellsOneTierAfterTheOther) {
    Boot();
    auto& tools = *Service<buildings::ToolsWindow>::Find();
    Open(ui::WindowType::Tools);
    ASSERT_TRUE(tools.ShowingHatchets());
    ASSERT_EQ(tools.entryViews.size(), 1u);
    tools.entryViews[0]->PressBuy();  // no gold yet: nothing happens
    EXPECT_TRUE(Bag().tools.empty());
    EXPECT_EQ(tools.entryViews.size(), 1u);
    Hero().resourcesData.GetResource(ResourceType::Gold).SetValue(15);
    ASSERT_TRUE(tools.entryViews[0]->PressBuy());
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], 5);
    ASSERT_EQ(Bag().tools.size(), 1u);
    EXPECT_EQ(Bag().tools[0]->tier, 1);
    EXPECT_EQ(tools.entryViews.size(), 2u);
    EXPECT_TRUE(tools.entryViews[0]->boughtText->ActiveSelf());
    EXPECT_FALSE(tools.entryViews[1]->boughtText->ActiveSelf());
    EXPECT_TRUE(platform::Service<platform::IKeyValueStore>::Get().HasKey("pickEntry_0          "));
    EXPECT_TRUE(Service<ui::NewItem>::Find()->canvasGroup->interactable);
    ASSERT_TRUE(tools.pickaxes->Click());
    EXPECT_FALSE(tools.ShowingHatchets());
    EXPECT_EQ(tools.entryViews.size(), 1u);
}

TEST_F(EquipmentPlayTest, AWornToolThatReachesAGoalSlidesItsPanelInAndOutAgain) {
    Boot();
    items::AchievementNotify* notify = nullptr;
    for (platform::Scene* scene : game->GetEngine().scenes.LoadedScenes()) {
        if (platform::SceneObject* panel = scene->Find("AchievementPanel"))
            notify = panel->GetBehaviour<items::AchievementNotify>();
    }
    ASSERT_NE(notify, nullptr);
    ASSERT_NE(notify->panelAchievment, nullptr);
    EXPECT_EQ(notify->panelAchievment->rect.anchoredPosition.x, items::AchievementNotify::kHiddenX);
    Hero().resourcesData.GetResource(ResourceType::Gold).SetValue(15);
    Open(ui::WindowType::Tools);
    ASSERT_TRUE(Service<buildings::ToolsWindow>::Find()->entryViews[0]->PressBuy());
    ASSERT_EQ(Bag().tools.size(), 1u);
    items::Tool& hatchet = *Bag().tools[0];
    Bag().Equip(hatchet);
    ASSERT_FALSE(hatchet.goal.goals.empty());
    const float first = hatchet.goal.goals[0].goal;
    hatchet.OnMinedResources(ResourceType::Stone, first);  // not a hatchet's
    EXPECT_EQ(notify->Shown(), 0);
    hatchet.OnMinedResources(ResourceType::Wood, first);
    EXPECT_EQ(notify->Shown(), 1);
    Frames(60);  // 0.6 s in
    EXPECT_NEAR(notify->panelAchievment->rect.anchoredPosition.x, items::AchievementNotify::kShownX, 1);
    Frames(60 * 6);  // out again after 5 s
    EXPECT_NEAR(notify->panelAchievment->rect.anchoredPosition.x, items::AchievementNotify::kHiddenX, 1);
    // A goal is announced once.
    hatchet.OnMinedResources(ResourceType::Wood, 1);
    EXPECT_EQ(notify->Shown(), 1);
}

TEST_F(EquipmentPlayTest, TheAutoplayerWearsTheBetterPieceAndUpgradesWhatItWearsThroughTheWindows) {
    Boot();
    items::EquipableItem& plain = Add(ItemType::Helmet);
    Bag().Equip(plain);
    items::EquipableItem& better = Add(ItemType::Helmet, Rarity::Epic);
    items::EquipableItem& boots = Add(ItemType::Boots, Rarity::Rare);
    items::EquipableItem& weaker = Add(ItemType::Boots);
    ASSERT_GT(devtools::GearHand::Score(better), devtools::GearHand::Score(plain));
    Rich();
    devtools::AutoPlayer player(game->GetEngine().loop);
    for (int i = 0; i < 60 * 60 && (!better.isEquiped || !boots.isEquiped || better.level < 3); ++i) Frames(1);
    EXPECT_TRUE(better.isEquiped);
    EXPECT_FALSE(plain.isEquiped);
    EXPECT_TRUE(boots.isEquiped);
    EXPECT_FALSE(weaker.isEquiped);
    EXPECT_GE(better.level, 3);
    bool logged = false;
    for (const auto& action : player.Actions()) logged = logged || action.what.starts_with("upgraded ");
    EXPECT_TRUE(logged);
    // Done with the bag: the window is closed again.
    Frames(60 * 12);
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(EquipmentPlayTest, TheAutoplayerMergesThreeEqualPiecesAndBuysMedalLevelsAtTheirHouses) {
    Boot();
    for (int i = 0; i < 600 && !Building("Merge House"); ++i) Frames(1);
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone})
        Hero().resourcesData.GetResource(type).SetValue(1000);
    ASSERT_TRUE(Building("Training Base")->TryUpgrade());
    Frames(2);
    ASSERT_TRUE(Building("Merge House")->TryUpgrade());
    ASSERT_TRUE(Building("Medal Hall")->TryUpgrade());
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone})
        Hero().resourcesData.GetResource(type).SetValue(0);
    // A better helmet is worn, so the three plain ones stay in the bag.
    Bag().Equip(Add(ItemType::Helmet, Rarity::Epic));
    items::EquipableItem& low = Add(ItemType::Helmet);
    items::EquipableItem& upgraded = Add(ItemType::Helmet, Rarity::Common, ItemClassType::None, 3);
    items::EquipableItem& kept = Add(ItemType::Helmet, Rarity::Common, ItemClassType::None, 4);
    Add(ItemType::Helmet, Rarity::Common, ItemClassType::Fire);  // another class: left alone
    const economy::Cost refund = upgraded.GetSellCost() + low.GetSellCost();
    ASSERT_FALSE(refund.IsEmpty());
    // Two bronze levels and a little over.
    const float first = balance::Medals::GetCost(balance::MedalType::Bronze, 0)[ResourceType::BronzeIgnot];
    const float second = balance::Medals::GetCost(balance::MedalType::Bronze, 1)[ResourceType::BronzeIgnot];
    Hero().resourcesData.GetResource(ResourceType::BronzeIgnot).SetValue(first + second + 10);
    const float gold = Hero().resourcesData[ResourceType::Gold];
    auto& medals = *Service<progression::MedalsWindow>::Find();

    devtools::AutoPlayer player(game->GetEngine().loop);
    const auto did = [&player](const std::string& what) {
        for (const auto& action : player.Actions())
            if (action.what.starts_with(what)) return true;
        return false;
    };
    for (int i = 0; i < 60 * 120 && (kept.rarity == Rarity::Common || medals.bronzeBought.Value() < 2); ++i) Frames(1);
    EXPECT_EQ(kept.rarity, Rarity::Uncommon);  // the one of the highest level is kept
    EXPECT_EQ(kept.level, 4);
    EXPECT_EQ(Bag().eItems.size(), 3u);
    EXPECT_TRUE(did("merged three Common "));
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], gold + refund[ResourceType::Gold]);
    EXPECT_EQ(medals.bronzeBought.Value(), 2);
    EXPECT_EQ(medals.data.TotalLevels(balance::MedalType::Bronze), 2);
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::BronzeIgnot], 10);
    EXPECT_TRUE(did("bought a Bronze medal level: "));
    // Nothing more to buy: the pop-ups are closed and the hall is left.
    Frames(60 * 5);
    EXPECT_EQ(medals.bronzeBought.Value(), 2);
    EXPECT_FALSE(Opened(*Service<progression::NewMedal>::Find()));
    EXPECT_FALSE(Opened(*Service<ui::NewItem>::Find()));
}

TEST_F(EquipmentPlayTest, TheAutoplayerRaisesTheBronzeMineWithItsOwnIngotsWhileTheyAreCheapNextToAMedal) {
    Boot();
    for (int i = 0; i < 600 && !Building("Bronze Mine"); ++i) Frames(1);
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Gold})
        Hero().resourcesData.GetResource(type).SetValue(10000);
    for (const char* name : {"Training Base", "Bridge to Zone 1", "Bronze Mine", "Medal Hall"}) {
        ASSERT_TRUE(Building(name)->TryUpgrade()) << name;
        Frames(2);
    }
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Gold})
        Hero().resourcesData.GetResource(type).SetValue(0);
    auto* mine = dynamic_cast<buildings::Mine*>(Building("Bronze Mine"));
    ASSERT_NE(mine, nullptr);
    constexpr float kStock = 300;  // short of a medal level (345)
    mine->minedResources.SetValue(kStock);
    const float medal = balance::Medals::GetCost(balance::MedalType::Bronze, 0)[ResourceType::BronzeIgnot];
    ASSERT_GT(medal, kStock);
    const float cheap = devtools::AutoPlayer::kCheapNextToMedal * medal;
    const auto price = [](stats::UpgradableStatModifier& upgrade) {
        return upgrade.cost[ResourceType::BronzeIgnot];
    };

    devtools::AutoPlayer player(game->GetEngine().loop);
    // Until the upgrades stop.
    int levels = -1;
    for (int second = 0; second < 120; ++second) {
        const int now = mine->incomeUpgrade->level.Value() + mine->capacityUpgrade->level.Value();
        if (now == levels && now > 0) break;
        levels = now;
        Frames(60 * 5);
    }
    stats::UpgradableStatModifier& income = *mine->incomeUpgrade;
    stats::UpgradableStatModifier& capacity = *mine->capacityUpgrade;
    const float wallet = Hero().resourcesData[ResourceType::BronzeIgnot];
    // The stock went into the wallet and paid the mine's own upgrades...
    EXPECT_GE(income.level.Value(), 5);
    EXPECT_GT(wallet, 0);
    EXPECT_LT(wallet, kStock);
    EXPECT_LT(mine->minedResources.Value(), 5);
    // ...while they were cheap next to the medal level; the next one would eat into its price.
    EXPECT_LE(income.getCost(income.level.Value() - 1)[ResourceType::BronzeIgnot], cheap);
    EXPECT_GT(price(income), cheap);
    EXPECT_LT(wallet - price(income), medal);
    // Capacity only up to three hours of income.
    const float hours = devtools::AutoPlayer::kStockHours;
    EXPECT_GE(mine->Capacity(), hours * mine->Income());
    EXPECT_LT(capacity.getValue(capacity.level.Value() - 1), hours * mine->Income());
    EXPECT_EQ(Service<progression::MedalsWindow>::Find()->bronzeBought.Value(), 0);
}

TEST_F(EquipmentPlayTest, TheAutoplayerBuysAMedalLevelOnlyWithTheIngotsTheNextBuildingLeaves) {
    Boot();
    for (int i = 0; i < 600 && !Building("Silver Mine"); ++i) Frames(1);
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Gold})
        Hero().resourcesData.GetResource(type).SetValue(100000);
    for (const char* name : {"Training Base", "Wood Mine", "Stone Mine", "Bridge to Zone 1", "Bronze Mine",
                             "Bridge to Zone 2", "Medal Hall"}) {
        ASSERT_TRUE(Building(name)->TryUpgrade()) << name;
        Frames(2);
    }
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone, ResourceType::Gold})
        Hero().resourcesData.GetResource(type).SetValue(0);
    // Next in line: the silver mine, which takes bronze ingots too.
    const float kept = Building("Silver Mine")->cost[ResourceType::BronzeIgnot];
    ASSERT_GT(kept, 0);
    const float medal = balance::Medals::GetCost(balance::MedalType::Bronze, 0)[ResourceType::BronzeIgnot];
    core::SavableFloat& ingots = Hero().resourcesData.GetResource(ResourceType::BronzeIgnot);
    auto& medals = *Service<progression::MedalsWindow>::Find();
    ingots.SetValue(medal + kept - 1);

    devtools::AutoPlayer player(game->GetEngine().loop);
    Frames(60 * 40);
    EXPECT_EQ(medals.bronzeBought.Value(), 0);
    EXPECT_FLOAT_EQ(ingots.Value(), medal + kept - 1);
    ingots.SetValue(medal + kept);
    for (int i = 0; i < 60 * 60 && medals.bronzeBought.Value() == 0; ++i) Frames(1);
    EXPECT_EQ(medals.bronzeBought.Value(), 1);
    EXPECT_FLOAT_EQ(ingots.Value(), kept);
}

TEST_F(EquipmentPlayTest, TheMedalHallOfTheWorldOpensTheMedalsOnceBuilt) {
    Boot();
    const auto building = [this](const std::string& name) { return Building(name); };
    // The world comes in after the loading screen.
    for (int i = 0; i < 600 && !building("Medal Hall"); ++i) Frames(1);
    buildings::ABuilding* hall = building("Medal Hall");
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(dynamic_cast<buildings::OpenWindowHouse*>(hall), nullptr);
    EXPECT_FALSE(hall->isAvailable());  // after the training base
    for (ResourceType type : {ResourceType::Wood, ResourceType::Stone})
        Hero().resourcesData.GetResource(type).SetValue(1000);
    ASSERT_TRUE(building("Training Base")->TryUpgrade());
    Frames(2);
    EXPECT_TRUE(hall->isAvailable());
    ASSERT_TRUE(hall->TryUpgrade());
    auto& medals = *Service<progression::MedalsWindow>::Find();
    EXPECT_FALSE(Opened(medals));
    Hero().navMeshAgent->Warp(hall->GetTransform().Position() + platform::Vector3(1.5f, 0, 0));
    Frames(3);
    EXPECT_TRUE(Opened(medals));
    Hero().navMeshAgent->Warp(hall->GetTransform().Position() + platform::Vector3(12, 0, 0));
    Frames(3);
    EXPECT_FALSE(Opened(medals));
}

class MergePlayTest : public EquipmentPlayTest {
protected:
    buildings::MergeWindow& Merge() { return *Service<buildings::MergeWindow>::Find(); }
    ItemView* MergeView(const items::Item& item) {
        for (ItemView* view : Merge().itemViews) {
            if (view->item == &item) return view;
        }
        return nullptr;
    }
};

TEST_F(MergePlayTest, ThreeCommonSwordsMakeAnUncommonOneWithAClassAndNoRefund) {
    Boot();
    items::EquipableItem& a = Add(ItemType::Weapon);
    items::EquipableItem& b = Add(ItemType::Weapon);
    items::EquipableItem& c = Add(ItemType::Weapon);
    items::EquipableItem& shield = Add(ItemType::Shield);
    items::EquipableItem& worn = Add(ItemType::Weapon);
    Bag().Equip(worn);
    Open(ui::WindowType::Merge);
    EXPECT_EQ(Merge().itemViews.size(), 4u);  // what is worn is not listed
    EXPECT_EQ(MergeView(worn), nullptr);
    ASSERT_TRUE(MergeView(a)->Tap());
    EXPECT_TRUE(MergeView(shield)->locked);
    EXPECT_FALSE(MergeView(shield)->Tap());  // a mismatched item cannot join
    EXPECT_FALSE(Merge().craftButton->interactable);
    ASSERT_TRUE(MergeView(b)->Tap());
    ASSERT_TRUE(MergeView(c)->Tap());
    EXPECT_TRUE(Merge().craftButton->interactable);
    const float gold = Hero().resourcesData[ResourceType::Gold];
    ASSERT_TRUE(Merge().craftButton->Click());
    ASSERT_EQ(Bag().eItems.size(), 3u);
    EXPECT_EQ(a.rarity, Rarity::Uncommon);
    EXPECT_NE(a.itemClassType, ItemClassType::None);
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(a.maxLevel, balance::Items::GetMaxLevel(Rarity::Uncommon));
    EXPECT_TRUE(a.modifier);  // a weapon of an element now
    EXPECT_EQ(Merge().itemViews.size(), 2u);
    EXPECT_FALSE(MergeView(shield)->locked);
    auto* popUp = Service<ui::NewItem>::Find();
    ASSERT_TRUE(popUp->button->Click());
    EXPECT_FALSE(Service<ui::InfoWindow>::Find()->canvasGroup->interactable);  // nothing to pay back
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], gold);
    auto& analytics = dynamic_cast<platform::MemoryAnalytics&>(Service<platform::IAnalytics>::Get());
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().name, "Inventory");
}

TEST_F(MergePlayTest, MergingLevelFiveItemsRefundsTheUpgradesOfTheTwoConsumed) {
    Boot();
    // The kept one is raised higher, so a refund of its upgrades would show.
    items::EquipableItem& kept = Add(ItemType::Gloves, Rarity::Rare, ItemClassType::Poison, 7);
    items::EquipableItem& second = Add(ItemType::Gloves, Rarity::Rare, ItemClassType::Poison, 5);
    items::EquipableItem& third = Add(ItemType::Gloves, Rarity::Rare, ItemClassType::Poison, 3);
    items::EquipableItem& other = Add(ItemType::Gloves, Rarity::Rare, ItemClassType::Fire, 5);
    // The upgrades from level 1 to 5 of the second and from 1 to 3 of the third.
    economy::Cost refund;
    for (int level = 1; level < 5; ++level) refund += balance::Items::GetUpgradeCost(level);
    for (int level = 1; level < 3; ++level) refund += balance::Items::GetUpgradeCost(level);
    Open(ui::WindowType::Merge);
    ASSERT_TRUE(MergeView(second)->Tap());
    ASSERT_TRUE(MergeView(kept)->Tap());
    EXPECT_TRUE(MergeView(other)->locked);  // another class
    ASSERT_TRUE(MergeView(second)->Tap());  // un-chosen: the kept one is the reference now
    ASSERT_TRUE(MergeView(third)->Tap());
    ASSERT_TRUE(MergeView(second)->Tap());
    ASSERT_EQ(Merge().selectedItems.size(), 3u);
    EXPECT_TRUE(MergeView(other)->locked);  // three chosen: everything else is locked
    EXPECT_EQ(Merge().Refund(), refund);
    const float gold = Hero().resourcesData[ResourceType::Gold];
    ASSERT_TRUE(Merge().craftButton->Click());
    EXPECT_EQ(kept.rarity, Rarity::Epic);
    EXPECT_EQ(kept.level, 7);
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], gold);  // paid when the pop-up closes
    ASSERT_TRUE(Service<ui::NewItem>::Find()->button->Click());
    EXPECT_FLOAT_EQ(Hero().resourcesData[ResourceType::Gold], gold + refund[ResourceType::Gold]);
    auto* info = Service<ui::InfoWindow>::Find();
    EXPECT_EQ(info->description->GetText(), "You got " + economy::CostExtensions::ToStringCost(refund, false));
}

TEST_F(MergePlayTest, ImmortalItemsCannotBeMerged) {
    Boot();
    for (int i = 0; i < 3; ++i) Add(ItemType::Boots, Rarity::Immortal, ItemClassType::Fire);
    Open(ui::WindowType::Merge);
    for (ItemView* view : std::vector<ItemView*>(Merge().itemViews)) view->Tap();
    EXPECT_EQ(Merge().selectedItems.size(), 3u);
    EXPECT_FALSE(Merge().craftButton->interactable);
    EXPECT_FALSE(Merge().Craft());
}

}  // namespace
}  // namespace zorvic::app
