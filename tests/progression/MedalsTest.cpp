// Medals: levels, values and keys, the table on the hero, the medals window's
// random level-ups and rising prices, and the NewMedal pop-up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../ui/UiTestSupport.h"
#include "balance/Medals.h"
#include "core/RunSummary.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Random.h"
#include "progression/Medal.h"
#include "progression/MedalsData.h"
#include "progression/MedalsWindow.h"
#include "progression/NewMedal.h"
#include "progression/ProgressionRegistration.h"
#include "stats/StatsData.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowRequests.h"
#include "ui/WindowSystem.h"

namespace zorvic::progression {
namespace {

using balance::MedalType;
using economy::ResourceType;
using stats::StatType;

TEST(Medal, ANewMedalIsAtLevelZeroAndShowsTheFirstLevelInGreen) {
    platform::ServiceRegistry::ResetAll();
    platform::MemoryKeyValueStore store;
    // The store has to be in place before a medal is built, since the level is kept in it. It is a
    // local variable, so the reset at the end of the test keeps the service from pointing at a
    // dead object.
    platform::Service<platform::IKeyValueStore>::Set(&store);
    Medal attack(StatType::Attack, MedalType::Bronze);
    EXPECT_EQ(attack.level.name, "AttackBronze");
    EXPECT_EQ(attack.level.Value(), 0);
    EXPECT_EQ(attack.statModifier.value, 0);
    EXPECT_EQ(attack.statModifier.type, stats::StatModType::Flat);
    // First what the medal gives now, then in green what the next level would give: 0 at level
    // zero, 2.5 at level one.
    EXPECT_EQ(attack.GetDescription(), "Increases  Attack +0 <color=#00DD00>(2.5)");

    Medal wood(StatType::WoodDamage, MedalType::Gold);
    EXPECT_EQ(wood.level.name, "          Gold");  // the blank text name of the stat
    // Damage to wood is raised by a percentage while attack gets a flat amount; the type of the
    // modifier and the suffix have to agree on this.
    EXPECT_EQ(wood.statModifier.type, stats::StatModType::PercentMult);
    EXPECT_EQ(wood.Suffix(), "%");

    for (int i = 0; i < Medal::kMaxLevel; ++i) EXPECT_TRUE(attack.AddLevel());
    EXPECT_FALSE(attack.CanUpgrade());
    // At the cap the call is refused and the level stays at 100, so the modifier keeps the value
    // of level 100.
    EXPECT_FALSE(attack.AddLevel());
    EXPECT_EQ(attack.level.Value(), 100);
    EXPECT_FLOAT_EQ(attack.statModifier.value, balance::Medals::GetValue(MedalType::Bronze, StatType::Attack, 100));
    // Levels reach the store without a separate save. The fallback of -1 tells a missing key from
    // a stored zero.
    EXPECT_EQ(store.GetInt("AttackBronze", -1), 100);
    platform::ServiceRegistry::ResetAll();
}

// The windows name the stat as the stat table does: the modifiers of the
// chopping and mining medals carry blank names, which would read "Increases  +0%".
TEST(Medal, TheWindowsNameTheStatAsTheStatTableDoes) {
    platform::ServiceRegistry::ResetAll();
    platform::MemoryKeyValueStore store;
    platform::Service<platform::IKeyValueStore>::Set(&store);
    stats::StatsData table;
    table.data[StatType::WoodDamage].name = "Chopping";
    // A name made only of spaces counts as no name, so the description falls back to the one the
    // modifier carries.
    table.data[StatType::Attack].name = "   ";
    Medal wood(StatType::WoodDamage, MedalType::Bronze);
    EXPECT_EQ(wood.GetDescription(&table), "Increases  Chopping +0% <color=#00DD00>(2.5%)");
    Medal attack(StatType::Attack, MedalType::Bronze);
    EXPECT_EQ(attack.GetDescription(&table), attack.GetDescription()) << "a blank table name keeps the modifier's";
    EXPECT_EQ(attack.GetDescription(nullptr), "Increases  Attack +0 <color=#00DD00>(2.5)");
    platform::ServiceRegistry::ResetAll();
}

class MedalsTest : public ui::testing::UiTest {
protected:
    MedalsTest() {
        // Comes before any window is instantiated, so that the behaviours and systems named there
        // are already known.
        RegisterProgressionTypes(engine->behaviours, engine->systems);
        platform::Service<platform::Random>::Set(&random);
        platform::Service<core::RunSummary>::Set(&summary);
        systems.push_back(&windowSystem);
        windowSystem.Start(world);
    }
    // The scenes go while the summary and the random source are still there, as in the game.
    ~MedalsTest() override { engine.reset(); }

    // Each call makes another hero, so a test calls it once and keeps the reference.
    hero::Player& Hero() {
        return scene.CreateObject("Hero").AddBehaviour<hero::Player>();
    }
    // Called after Hero() and after the store is filled: the medals take their saved levels and
    // hang their modifiers on the hero while the window starts. The pop-up is created first so
    // that it is there when a level is gained, and the frame lets both start before a test touches
    // them.
    MedalsWindow& Window() {
        engine->scenes.Instantiate("progression/NewMedalWindow");
        auto* window = engine->scenes.Instantiate("progression/MedalsWindow").GetBehaviour<MedalsWindow>();
        Frame();
        return *window;
    }
    // Sets the amount outright and does not add to what the hero has, which lets the tests count
    // on exact remainders.
    void Give(hero::Player& hero, ResourceType type, float amount) {
        hero.resourcesData.GetResource(type).SetValue(amount);
    }

    // These members die before those of the base class, where the engine lives; without the reset
    // in the destructor the scenes would outlast the services they use.
    platform::Random random{3};
    core::RunSummary summary;
    ui::WindowSystem windowSystem;
};

TEST_F(MedalsTest, TheTableGivesTheHeroEveryMedalAndAttackStacksFromEachTier) {
    hero::Player& hero = Hero();
    // A level is stored under the name of the stat followed by the tier, so the three attack
    // medals have separate entries.
    store.SetInt("AttackBronze", 2);
    store.SetInt("AttackSilver", 1);
    store.SetInt("AttackGold", 3);
    MedalsWindow& window = Window();
    ASSERT_TRUE(window.Ready());
    EXPECT_EQ(window.data.bronzeMedals.size(), 7u);
    EXPECT_EQ(window.data.silverMedals.size(), 8u);
    EXPECT_EQ(window.data.goldMedals.size(), 9u);
    int attackModifiers = 0;
    for (const stats::StatModifier* mod : hero.playerStats[StatType::Attack].StatModifiers()) {
        EXPECT_EQ(mod->type, stats::StatModType::Flat);
        ++attackModifiers;
    }
    // One modifier from each tier: a medal does not replace that of another tier for the same
    // stat.
    EXPECT_EQ(attackModifiers, 3);
    // The hero's own attack is 10, and as all three modifiers are flat their values are simply
    // added to it, in whatever order the tiers come.
    const float expected = 10 + balance::Medals::GetValue(MedalType::Bronze, StatType::Attack, 2) +
                           balance::Medals::GetValue(MedalType::Silver, StatType::Attack, 1) +
                           balance::Medals::GetValue(MedalType::Gold, StatType::Attack, 3);
    EXPECT_FLOAT_EQ(hero.Stat(StatType::Attack), expected);
    // The rows of the tier shown first: one per medal, "level / 100".
    ASSERT_EQ(window.medalViews.size(), 7u);
    // Bronze is shown first and its first row is attack, which shows the stored level 2; the next
    // medal has nothing stored and stands at 0.
    EXPECT_EQ(window.medalViews[0]->level->GetText(), "2 / 100");
    EXPECT_EQ(window.medalViews[1]->level->GetText(), "0 / 100");
}

TEST_F(MedalsTest, EachPurchaseRaisesItsTiersPriceOnlyAndNeedsTheIngots) {
    hero::Player& hero = Hero();
    MedalsWindow& window = Window();
    window.buyRandom->Click();  // closed: its buttons do not react
    ui::RequestOpen(ui::WindowType::Medals, ui::WindowMode::Single, &world);
    Frame();
    EXPECT_FALSE(window.BuyRandom(window.data.bronzeMedals, MedalType::Bronze));  // no ingots
    EXPECT_EQ(window.bronzeBought.Value(), 0);

    // The second argument is the number of purchases already made in the tier, so 0 gives the
    // first price and 1 the next.
    const auto first = balance::Medals::GetCost(MedalType::Bronze, 0)[ResourceType::BronzeIgnot];
    const auto second = balance::Medals::GetCost(MedalType::Bronze, 1)[ResourceType::BronzeIgnot];
    // Exactly enough for two purchases: "second" left after one click and 0 after the other show
    // that the price follows the count.
    Give(hero, ResourceType::BronzeIgnot, first + second);
    Give(hero, ResourceType::SilverIgnot, 1000);
    window.buyRandom->Click();
    EXPECT_FLOAT_EQ(hero.resourcesData[ResourceType::BronzeIgnot], second);
    EXPECT_EQ(window.data.TotalLevels(MedalType::Bronze), 1);
    // The text already shows the price of the next purchase, with its colours worked out from what
    // the hero has left.
    EXPECT_EQ(window.costView->GetText(),
              economy::CostExtensions::ToColoredCost(balance::Medals::GetCost(MedalType::Bronze, 1),
                                                     hero.resourcesData, false, false));
    window.buyRandom->Click();
    EXPECT_FLOAT_EQ(hero.resourcesData[ResourceType::BronzeIgnot], 0);
    EXPECT_EQ(window.bronzeBought.Value(), 2);
    EXPECT_EQ(store.GetInt("bronzeBought", -1), 2);

    window.silver->Click();
    EXPECT_EQ(window.ShownTier(), MedalType::Silver);
    // Still the price for zero purchases, although two bronze medals were bought: every tier keeps
    // its own count.
    EXPECT_EQ(window.cost, balance::Medals::GetCost(MedalType::Silver, 0));
    EXPECT_TRUE(window.BuyRandom(window.data.silverMedals, MedalType::Silver));
    EXPECT_EQ(window.silverBought.Value(), 1);
    EXPECT_EQ(window.data.TotalLevels(MedalType::Silver), 1);
}

TEST_F(MedalsTest, ATierWhoseMedalsAreAllAtTheCapStillTakesThePrice) {
    hero::Player& hero = Hero();
    for (const StatType stat : MedalsData().statTypesGold) {
        // Builds the key as the medals do and writes the cap before the window is made, so each
        // gold medal starts at level 100.
        core::SavableInt(std::string(stats::StatTypeName(stat)) + "Gold").SetValue(100);
    }
    MedalsWindow& window = Window();
    const float price = balance::Medals::GetCost(MedalType::Gold, 0)[ResourceType::GoldIgnot];
    Give(hero, ResourceType::GoldIgnot, price);
    const int before = window.data.TotalLevels(MedalType::Gold);
    // Called on the window directly, which was never opened: only the button asks for that. The
    // purchase succeeds with nothing to raise, so the ingots go and the count grows while the
    // levels stay.
    EXPECT_TRUE(window.BuyRandom(window.data.goldMedals, MedalType::Gold));
    EXPECT_FLOAT_EQ(hero.resourcesData[ResourceType::GoldIgnot], 0);
    EXPECT_EQ(window.goldBought.Value(), 1);
    EXPECT_EQ(window.data.TotalLevels(MedalType::Gold), before);
    Frame();
    auto* popUp = platform::Service<NewMedal>::Find();
    ASSERT_NE(popUp, nullptr);
    // The pop-up exists from the start, so only the marker on its entity tells whether it was
    // opened.
    EXPECT_FALSE(world.Has<ui::OpenedMarker>(popUp->GetSceneObject().GetEntity()));  // nothing gained
}

TEST_F(MedalsTest, ALevelGainedOpensNewMedalOverTheWindowWithTurningRays) {
    hero::Player& hero = Hero();
    MedalsWindow& window = Window();
    ui::RequestOpen(ui::WindowType::Medals, ui::WindowMode::Single, &world);
    Frame();
    Give(hero, ResourceType::BronzeIgnot, 1e6f);
    ASSERT_TRUE(window.BuyRandom(window.data.bronzeMedals, MedalType::Bronze));
    // The purchase only asks for the pop-up; it is open once a frame has run.
    Frame();
    auto* popUp = platform::Service<NewMedal>::Find();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(world.Has<ui::OpenedMarker>(popUp->GetSceneObject().GetEntity()));
    // The pop-up lies over the medals window and does not close it, even though that one was
    // opened in single mode.
    EXPECT_TRUE(world.Has<ui::OpenedMarker>(window.GetSceneObject().GetEntity()));
    EXPECT_TRUE(popUp->RaysTurning());
    EXPECT_NE(popUp->textStat->GetText().find("Increases  "), std::string::npos);
    const float angle = popUp->rays->rotation;
    RunFor(1.25f);
    // 90 degrees in 1.25 s is 72 degrees a second, with the angle falling; the tolerance of 2
    // degrees leaves room for the length of a frame.
    EXPECT_NEAR(popUp->rays->rotation, angle - 90, 2);  // a quarter turn in 1.25 s

    nlohmann::json out;
    // The summary hands its listeners an empty object to fill; the medals part has an entry for
    // each tier, also for those still at zero.
    summary.onDescribe(out);
    EXPECT_EQ(out["medals"], nlohmann::json({{"Bronze", 1}, {"Silver", 0}, {"Gold", 0}}));

    // Closing the pop-up has to stop the rays as well, and must leave the window below open.
    ui::RequestClose(ui::WindowType::NewMedal, &world);
    Frame();
    EXPECT_FALSE(popUp->RaysTurning());
    EXPECT_TRUE(world.Has<ui::OpenedMarker>(window.GetSceneObject().GetEntity()));
}

}  // namespace
}  // namespace zorvic::progression
