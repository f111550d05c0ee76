#include "harvest/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "combat/DisabledTargetMarker.h"
#include "core/LongExtension.h"
#include "core/NumberText.h"
#include "economy/Cost.h"
#include "harvest/ResourceRefillSystem.h"
#include "hero/HeroTestSupport.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "stats/StatModifier.h"
#include "ui/HPBarAPI.h"

namespace zorvic::harvest {
namespace {

using platform::Vector3;
using stats::StatModifier;
using stats::StatModType;
using stats::StatType;

class ResourceTest : public testing::HeroTest {
protected:
    ResourceTest() : player(MakeHero()) { systems.AddUpdate(std::make_unique<ResourceRefillSystem>()); }

    void SetStat(StatType type, float value) {
        stats::Stat& stat = player.playerStats[type];
        modifiers_.emplace_back("test", type, value - stat.Value(), StatModType::Flat);
        stat.AddModifier(modifiers_.back());
    }

    bool Disabled(const Resource& node) { return world.Has<combat::DisabledTargetMarker>(node.entity); }

    // Hits until the node is used up; returns the hits it took.
    int Exhaust(Resource& node, float damage = 10) {
        int hits = 0;
        while (node.amount.Value() > 0 && hits < 1000) {
            node.ApplyDamage(damage, combat::DamageType::Normal);
            ++hits;
        }
        return hits;
    }

    // A health bar over the node, as the node templates carry one.
    struct Bar {
        platform::Canvas canvas{"HPBarCanvas"};
        ui::HPBarAPI* api = nullptr;
        platform::Image* fill = nullptr;
        platform::Image* trail = nullptr;
        platform::Text* loot = nullptr;
    };
    Resource& MakeNodeWithBar(economy::ResourceType type, Bar& bar,
                              std::function<void(Resource&)> setUp = {}) {
        return MakeNode(type, Vector3(2, 0, 0), [&](Resource& node) {
            bar.canvas.SetActive(false);
            bar.trail = &bar.canvas.Add<platform::Image>("Trail");
            bar.fill = &bar.canvas.Add<platform::Image>("Fill");
            bar.loot = &bar.canvas.Add<platform::Text>("Loot");
            platform::SceneObject& object = scene.CreateObject("HPBar", &node.GetTransform());
            bar.api = &object.AddBehaviour<ui::HPBarAPI>();
            bar.api->canvasC = &bar.canvas;
            bar.api->hpSlider = bar.fill;
            bar.api->hpSlider2 = bar.trail;
            bar.api->costView = bar.loot;
            node.hpBar = bar.api;
            if (setUp) setUp(node);
        });
    }
    // Ticks the bar the way the process system would, with the frames.
    void FramesWithBar(Bar& bar, int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            bar.api->Process(platform::Time::deltaTime);
        }
    }

    hero::Player& player;
    std::deque<StatModifier> modifiers_;
};

TEST_F(ResourceTest, TheBarShowsThePayoutAndTheAmountLeft) {
    Bar bar;
    Resource& tree = MakeNodeWithBar(economy::ResourceType::Wood, bar);
    Frames(1);
    EXPECT_EQ(bar.loot->GetText(), economy::SpriteTag("Wood") + " 10");
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 1);
    EXPECT_FLOAT_EQ(bar.trail->FillAmount(), 1);
    EXPECT_FALSE(bar.api->IsShown());

    // A blow brings the bar up for a while at the fraction left.
    tree.ApplyDamage(10, combat::DamageType::Normal);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), tree.amount.Value() / 10);
    EXPECT_TRUE(bar.api->IsShown());
    FramesWithBar(bar, 150);
    EXPECT_FALSE(bar.api->IsShown());

    // A better drop rate shows in the payout at once.
    SetStat(StatType::WoodDrop, 150);
    EXPECT_EQ(bar.loot->GetText(), economy::SpriteTag("Wood") + " 15");

    // Used up it drops to nothing; regrown it is full again without popping up.
    Exhaust(tree);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0);
    FramesWithBar(bar, 60 * 151);
    ASSERT_FALSE(Disabled(tree));
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 1);
    EXPECT_FALSE(bar.api->IsShown());
    FramesWithBar(bar, 1);
    EXPECT_FLOAT_EQ(bar.trail->FillAmount(), 1);
    EXPECT_FALSE(bar.api->IsShown());
}

TEST_F(ResourceTest, ANodeLeftHalfChoppedStartsItsBarThere) {
    store.SetString("kept_amount", "5");
    Bar bar;
    MakeNodeWithBar(economy::ResourceType::Stone, bar, [](Resource& node) { node.positionText = "kept"; });
    Frames(1);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar.trail->FillAmount(), 0.5f);
    EXPECT_FALSE(bar.api->IsShown());
    EXPECT_EQ(bar.loot->GetText(), economy::SpriteTag("Stone") + " 10");
}

TEST_F(ResourceTest, AHitAddsTheToolBonusAndShowsTheDamage) {
    SetStat(StatType::WoodDamage, 3);
    SetStat(StatType::StoneDamage, 100);
    Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0));
    Frames(1);
    TakeFloatingNumbers();
    tree.ApplyDamage(5, combat::DamageType::Normal);
    EXPECT_FLOAT_EQ(tree.amount.Value(), 10 - 8 * tree.miningCoef);
    const auto numbers = TakeFloatingNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, "8");
    EXPECT_EQ(numbers[0].size, 2.8f);
    EXPECT_EQ(numbers[0].color, (platform::Color{1, 0.78f, 0.3f, 1})) << "not the white of the loot line";
    // Beside the bar, away from the hero (at the origin, left of the tree).
    EXPECT_EQ(numbers[0].position, Vector3(2 + 2.3f, 0, 0));
    EXPECT_EQ(store.GetString("0_node_amount", ""), core::ToText(tree.amount.Value()));  // saved at once

    Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(3, 0, 0));
    Frames(1);
    stone.ApplyDamage(5, combat::DamageType::Normal);
    EXPECT_LE(stone.amount.Value(), 0);  // the stone bonus is StoneDamage, not WoodDamage
}

TEST_F(ResourceTest, AUsedUpNodePaysCountsAndTurnsIntoAStump) {
    SetStat(StatType::HealthPerMine, 4);
    Resource& tree =
        MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0), [](Resource& node) { node.expReward = 3; });
    Frames(1);
    std::vector<std::pair<economy::ResourceType, float>> mined;
    const auto handle = Resource::OnMinedResources.Add(
        [&](economy::ResourceType type, float amount) { mined.emplace_back(type, amount); });
    player.currentHealth.SetValue(10);
    TakeFloatingNumbers();
    EXPECT_EQ(Exhaust(tree), 6);  // 60 damage in the start zone
    Resource::OnMinedResources.Remove(handle);

    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 10);
    EXPECT_EQ(gameData.choppedTrees.Value(), 1);
    EXPECT_EQ(gameData.choppedStones.Value(), 0);
    EXPECT_EQ(mined,
              (std::vector<std::pair<economy::ResourceType, float>>{{economy::ResourceType::Wood, 10}}));
    EXPECT_EQ(tree.destroyedTime.Value(), clock.UtcSeconds());
    EXPECT_TRUE(Disabled(tree));
    EXPECT_EQ(tree.VisualState(), Resource::Visual::Stump);
    EXPECT_EQ(player.exp.Value(), 3);
    EXPECT_EQ(player.currentHealth.Value(), 14);
    const auto numbers = TakeFloatingNumbers();
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back().text, "+10 <sprite=\"Wood\" index=0>");
    EXPECT_EQ(numbers.back().color, (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(numbers.back().position, player.HealthBarPosition());

    // A stump struck again (a splash of the same blow) pays nothing more.
    tree.ApplyDamage(10, combat::DamageType::Normal);
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 10);
    EXPECT_EQ(gameData.choppedTrees.Value(), 1);
}

TEST_F(ResourceTest, VisualsFollowTheRemainingFraction) {
    Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(2, 0, 0));
    Frames(1);
    struct Case {
        float amount;
        Resource::Visual expected;
    };
    // At exactly one half the visuals stay as they were.
    for (const Case& c : {Case{6, Resource::Visual::Full}, Case{5, Resource::Visual::Full},
                          Case{4, Resource::Visual::Damaged}, Case{5, Resource::Visual::Damaged},
                          Case{0, Resource::Visual::Stump}, Case{10, Resource::Visual::Full}}) {
        stone.amount.SetValue(c.amount);
        stone.UpdateState();
        EXPECT_EQ(stone.VisualState(), c.expected) << c.amount;
    }
}

TEST_F(ResourceTest, ADropStatChangeUpdatesEveryPayoutAtOnce) {
    Resource& a = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0));
    Resource& b = MakeNode(economy::ResourceType::Wood, Vector3(4, 0, 0));
    Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(6, 0, 0));
    Frames(1);
    EXPECT_EQ(a.finalAmount, 10);
    SetStat(StatType::WoodDrop, 150);
    EXPECT_EQ(a.finalAmount, 15);
    EXPECT_EQ(b.finalAmount, 15);
    EXPECT_EQ(stone.finalAmount, 10);
    SetStat(StatType::StoneDrop, 300);
    EXPECT_EQ(stone.finalAmount, 30);
    Exhaust(stone);
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Stone], 30);
}

TEST_F(ResourceTest, AStumpRegrowsAfterItsRespawnTime) {
    Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0));
    Frames(1);
    Exhaust(tree);
    Frames(60 * 149);
    EXPECT_TRUE(Disabled(tree));
    Frames(60 * 2);
    EXPECT_FALSE(Disabled(tree));
    EXPECT_EQ(tree.amount.Value(), 10);
    EXPECT_EQ(tree.VisualState(), Resource::Visual::Full);
}

// The regrowth scan rests while its answer cannot differ; a stump still comes
// back on the first frame it may: within the same second when it has no
// respawn time, and at once when the clock jumps past its time.
TEST_F(ResourceTest, AStumpRegrowsOnTheFirstFrameItMay) {
    Resource& sapling = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0),
                                 [](Resource& node) { node.respawnTime = 0; });
    Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(-2, 0, 0));
    clock.Set(1'700'000'000);  // the start of a second, which the frames below stay within
    Frames(2);
    Exhaust(tree);
    Frames(2);
    EXPECT_TRUE(Disabled(tree));
    Exhaust(sapling);
    EXPECT_TRUE(Disabled(sapling));
    Frames(1);
    EXPECT_FALSE(Disabled(sapling)) << "back in the same second";
    EXPECT_EQ(clock.UtcSeconds(), 1'700'000'000);
    Frames(10);
    EXPECT_TRUE(Disabled(tree));
    clock.Set(tree.destroyedTime.Value() + 150);
    Frames(1);
    EXPECT_FALSE(Disabled(tree));
}

// The daily check gives a stump used up for the day its regrowths back after
// the scan has tried it: it comes back on the next frame, not when the clock
// next moves on a second.
TEST_F(ResourceTest, AStumpGivenItsRegrowthsBackAtMidnightComesBackTheNextFrame) {
    clock.Set(1'700'000'000 - 1'700'000'000 % 86400 + 20 * 3600);  // 20:00 UTC
    Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(2, 0, 0), [](Resource& node) {
        node.maxCount = 1;
        node.respawnTime = 60;
    });
    Frames(1);
    stone.currentCount.SetValue(0);
    Exhaust(stone);
    Frames(60 * 120);
    ASSERT_TRUE(Disabled(stone));  // no regrowth left today
    const std::int64_t midnight = clock.UtcSeconds() - clock.UtcSeconds() % 86400 + 86400;
    while ((platform::Time::frameCount + 1) % 120 != 0) Frames(1);
    clock.Set(midnight + 1);  // the start of a second, which the two frames below stay within
    Frames(1);                // the daily check
    ASSERT_EQ(stone.currentCount.Value(), 1);
    Frames(1);
    EXPECT_EQ(clock.UtcSeconds(), midnight + 1);
    EXPECT_FALSE(Disabled(stone)) << "back the frame after its regrowths are";
}

TEST_F(ResourceTest, RefillNowRestoresANodeWhateverItsTimers) {
    Resource& tree =
        MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0), [](Resource& node) { node.maxCount = 1; });
    Frames(1);
    tree.SetupForDungeon();
    tree.currentCount.SetValue(0);
    Exhaust(tree);
    Frames(60 * 1000);
    EXPECT_TRUE(Disabled(tree));
    tree.AskRefill();
    EXPECT_TRUE(tree.RefillAsked());
    Frames(1);
    EXPECT_FALSE(Disabled(tree));
    EXPECT_EQ(tree.amount.Value(), 10);
    EXPECT_FALSE(tree.RefillAsked());
    // Served once: the node is chopped again and stays a stump.
    Exhaust(tree);
    Frames(60 * 10);
    EXPECT_TRUE(Disabled(tree));
}

// Days turn over at 00:00 UTC; the fixture's clock starts at 22:13:20 UTC.
TEST_F(ResourceTest, ANodeWithTwoRegrowthsADayShowsTheSignUntilMidnight) {
    clock.Set(1'700'000'000 - 1'700'000'000 % 86400 + 20 * 3600);  // 20:00 UTC
    Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(2, 0, 0), [](Resource& node) {
        node.maxCount = 2;
        node.respawnTime = 60;
    });
    platform::SceneObject& sign = scene.CreateObject("Sign", &stone.GetTransform());
    stone.refreshObject = &sign;
    platform::Text label("Timer");
    stone.refreshLabel = &label;
    Frames(1);
    EXPECT_EQ(stone.currentCount.Value(), 2);  // a new day since the stamp 0
    for (int regrowth = 0; regrowth < 2; ++regrowth) {
        Exhaust(stone);
        EXPECT_FALSE(sign.ActiveSelf());
        Frames(60 * 61);
        EXPECT_FALSE(Disabled(stone)) << regrowth;
    }
    EXPECT_EQ(stone.currentCount.Value(), 0);
    Exhaust(stone);
    EXPECT_TRUE(sign.ActiveSelf());
    const std::int64_t midnight = clock.UtcSeconds() - clock.UtcSeconds() % 86400 + 86400;
    EXPECT_EQ(stone.refreshText,
              core::LongExtension::CooldownString(stone.lastRefill.Value(), 86400, 3, clock.UtcSeconds()));
    EXPECT_EQ(label.GetText(), stone.refreshText);
    Frames(60 * 600);
    EXPECT_TRUE(Disabled(stone));  // respawn time long past, no regrowth left today
    EXPECT_EQ(label.GetText(), stone.refreshText);
    // Refreshed on every 60th frame: at most a second behind the clock.
    const std::int64_t now = clock.UtcSeconds();
    EXPECT_THAT(
        stone.refreshText,
        ::testing::AnyOf(core::LongExtension::CooldownString(stone.lastRefill.Value(), 86400, 3, now),
                         core::LongExtension::CooldownString(stone.lastRefill.Value(), 86400, 3, now - 1)));
    // Past midnight the 120-frame check refills the count and the stump regrows.
    clock.Set(midnight + 1);
    Frames(121);
    EXPECT_FALSE(Disabled(stone));
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_EQ(stone.currentCount.Value(), 1);
}

TEST_F(ResourceTest, AClosedGameRegrowsANodeOnTheFirstFrame) {
    {
        Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0));
        Frames(1);
        Exhaust(tree);
        EXPECT_TRUE(Disabled(tree));
        tree.GetSceneObject().Destroy();
        scene.FlushDestroyed();
    }
    struct Case {
        int secondsClosed;
        bool regrown;
    };
    for (const Case& c : {Case{100, false}, Case{200, true}}) {
        clock.Advance(c.secondsClosed);
        // Made anew with the same authored position text: the keys of the first.
        Resource& again = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0),
                                   [](Resource& node) { node.positionText = "0_node"; });
        Frames(1);
        EXPECT_EQ(!Disabled(again), c.regrown) << c.secondsClosed;
        EXPECT_EQ(again.amount.Value() > 0, c.regrown);
        again.GetSceneObject().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(ResourceTest, ASavedAmountSurvivesANewBaseAmount) {
    Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0),
                              [](Resource& node) { node.positionText = "kept"; });
    Frames(1);
    tree.amount.SetValue(4);
    tree.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    Resource& bigger = MakeNode(economy::ResourceType::Wood, Vector3(2, 0, 0), [](Resource& node) {
        node.positionText = "kept";
        node.baseAmount = 20;
    });
    Frames(1);
    EXPECT_EQ(bigger.amount.Value(), 4);
    EXPECT_EQ(bigger.VisualState(), Resource::Visual::Damaged);  // 4 / 20
}

}  // namespace
}  // namespace zorvic::harvest
