// The composition root playing the start zone in-process: the engine's
// services are in place and stepped, and the hero's blows, death and
// respawn reach the windows, floating numbers and health bars the way the
// player sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Game.h"
#include "combat/AttackTargetComponent.h"
#include "combat/EnemyTargetMarker.h"
#include "combat/IDamagable.h"
#include "core/FloatExtension.h"
#include "core/InPoolMarker.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyComponent.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "hero/CameraComponent.h"
#include "hero/Player.h"
#include "hero/PlayerComponent.h"
#include "items/ILootable.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorWorld.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/services/ScriptedJoystick.h"
#include "platform/triggers/TriggerWorld.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "stats/StatModifier.h"
#include "ui/AWindow.h"
#include "ui/FloatingNumber.h"
#include "ui/FloatingTextComponent.h"
#include "ui/FlyingResourceViews.h"
#include "ui/HPBarAPI.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowComponent.h"
#include "ui/WindowType.h"

namespace zorvic::app {
namespace {

using platform::Service;

// Something to fight until enemies come: takes blows and counts them.
class Dummy : public platform::Behaviour, public combat::IDamagable {
public:
    void ApplyDamage(float damage, combat::DamageType) override { hits.push_back(damage); }
    std::vector<float> hits;
};

class GamePlayTest : public ::testing::Test {
protected:
    GamePlayTest() {
        GameOptions options;
        options.dataDir = ZORVIC_DATA_DIR;
        options.clock = &clock;
        std::string error;
        game = Game::Boot(options, error);
        if (!game) ADD_FAILURE() << error;
    }

    // Frames until the world is up and the hero stands in it.
    bool Loaded() {
        for (int i = 0; i < 600; ++i) {
            game->Frame(platform::Time::kFixedStep);
            if (Service<hero::Player>::Find() && !Nodes().empty()) return true;
        }
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(platform::Time::kFixedStep);
    }
    template <class Until>
    int FramesUntil(Until until, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (until()) return i;
            game->Frame(platform::Time::kFixedStep);
        }
        return -1;
    }

    platform::World& World() { return game->GetEngine().world; }
    hero::Player& Hero() { return *Service<hero::Player>::Find(); }
    std::vector<harvest::Resource*> Nodes() {
        std::vector<harvest::Resource*> nodes;
        auto& filter = World().GetFilter<platform::With<harvest::ResourceComponent>>();
        for (int i = 0; i < filter.Count(); ++i)
            nodes.push_back(filter.Get<harvest::ResourceComponent>(i).resource);
        return nodes;
    }
    platform::Entity RespawnWindow() {
        auto& windows = World().GetFilter<platform::With<ui::WindowComponent>>();
        for (int i = 0; i < windows.Count(); ++i) {
            if (windows.Get<ui::WindowComponent>(i).type == ui::WindowType::Respawn)
                return windows.GetEntity(i);
        }
        return {};
    }
    // The texts of the floating numbers in the air.
    std::vector<std::string> FloatingTexts() {
        std::vector<std::string> texts;
        auto& numbers = World()
                            .GetFilter<platform::With<ui::FloatingTextComponent>,
                                       platform::Without<core::InPoolMarker>>();
        for (int i = 0; i < numbers.Count(); ++i) {
            const ui::FloatingNumber* number = numbers.Get<ui::FloatingTextComponent>(i).floatingNumber;
            if (number && number->text) texts.push_back(number->text->GetText());
        }
        return texts;
    }

    testing::TempDir dir;
    platform::FakeClock clock{1'767'225'600};
    std::unique_ptr<Game> game;
};

TEST_F(GamePlayTest, TriggersNavigationAndAnimatorsAreServicesSteppedEachFrame) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(Loaded());
    ASSERT_NE(Service<platform::TriggerWorld>::Find(), nullptr);
    ASSERT_EQ(Service<platform::NavigationWorld>::Find(), &game->Navigation());
    ASSERT_NE(Service<platform::AnimatorWorld>::Find(), nullptr);
    // The grid of the world's data, with the hero's agent on it and those of
    // the start zone's enemies out so far (each has an animator too).
    EXPECT_EQ(game->Navigation().Grid().Width(), 320);
    auto& enemies =
        World().GetFilter<platform::With<enemies::EnemyComponent>, platform::Without<core::InPoolMarker>>();
    EXPECT_GT(enemies.Count(), 0);
    EXPECT_EQ(game->Navigation().AgentCount(), 1u + static_cast<std::size_t>(enemies.Count()));
    EXPECT_EQ(Service<platform::AnimatorWorld>::Find()->Count(), 1u + static_cast<std::size_t>(enemies.Count()));

    // Standing among the start zone's nodes the hero swings by itself: the
    // animator plays the swing, the timer lands the blow.
    platform::Animator& animator = *Hero().animator;
    EXPECT_GE(FramesUntil(
                  [&] { return animator.IsInState("Attack") || animator.NextStateName() == "Attack"; }, 600),
              0);

    // The stick walks the hero over the grid, and the camera follows at its offset.
    platform::ScriptedJoystick stick({{0, 100, 0, 1}});
    stick.SetTime(1);
    Service<platform::IJoystick>::Set(&stick);
    const platform::Vector3 from = Hero().GetTransform().Position();
    Frames(60);
    const platform::Vector3 to = Hero().GetTransform().Position();
    EXPECT_NEAR(to.z - from.z, 2.8f, 0.3f);  // Speed 280: 2.8 units a second
    EXPECT_NEAR(to.x, from.x, 1e-4f);
    Service<platform::IJoystick>::Unset(&stick);
    Frames(120);
    auto& cameras = World().GetFilter<platform::With<hero::CameraComponent>>();
    ASSERT_EQ(cameras.Count(), 1);
    const platform::Vector3 camera = cameras.Get<hero::CameraComponent>(0).transform->Position();
    const platform::Vector3 hero = Hero().GetTransform().Position();
    EXPECT_NEAR(camera.x - hero.x, 0, 0.01f);
    EXPECT_NEAR(camera.y - hero.y, 12, 0.01f);
    EXPECT_NEAR(camera.z - hero.z, -9, 0.01f);
}

TEST_F(GamePlayTest, BlowsOnANodeShowDamageNumbersTheBarAndThePayout) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(Loaded());
    harvest::Resource* struck = nullptr;
    ASSERT_GE(FramesUntil(
                  [&] {
                      for (auto* node : Nodes()) {
                          if (node->amount.Value() < node->baseAmount) struck = node;
                      }
                      return struck != nullptr;
                  },
                  600),
              0);
    // The blow is served in its own frame: the number is in the air, the bar up.
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"10"});
    auto& numbers =
        World().GetFilter<platform::With<ui::FloatingTextComponent>, platform::Without<core::InPoolMarker>>();
    ASSERT_EQ(numbers.Count(), 1);
    const ui::FloatingNumber& number = *numbers.Get<ui::FloatingTextComponent>(0).floatingNumber;
    EXPECT_EQ(number.text->color, (platform::Color{1, 0.78f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(number.text->fontSize, 2.8f);
    // Clear of the bar and its loot line (1.1 either side of the node).
    EXPECT_GT(std::abs(number.GetTransform().Position().x - struck->GetTransform().Position().x), 1.1f);
    ASSERT_NE(struck->hpBar, nullptr);
    EXPECT_TRUE(struck->hpBar->IsShown());
    EXPECT_LT(struck->hpBar->hpSlider->FillAmount(), 1.0f);

    // Used up, it pays into the wallet with a white number at the hero's bar.
    const float wood = Hero().resourcesData[struck->type];
    ASSERT_GE(FramesUntil([&] { return struck->IsExhausted(); }, 60 * 20), 0);
    EXPECT_EQ(Hero().resourcesData[struck->type], wood + 10);
    const std::vector<std::string> texts = FloatingTexts();
    const std::string payout = "+10 " + economy::SpriteTag(economy::ResourceTypeName(struck->type));
    EXPECT_NE(std::find(texts.begin(), texts.end(), payout), texts.end());
    EXPECT_EQ(struck->VisualState(), harvest::Resource::Visual::Stump);
    // The number lives its default 1.4 s; the bar trails down to nothing and goes.
    Frames(90);
    const std::vector<std::string> later = FloatingTexts();
    EXPECT_EQ(std::find(later.begin(), later.end(), payout), later.end());
    Frames(90);
    EXPECT_FALSE(struck->hpBar->IsShown());
}

// A kill pays the group's gold half a second later, with its number at the
// hero's bar and the coins flying from the body into the wallet.
TEST_F(GamePlayTest, AKillPaysItsGoldHalfASecondLaterAndTheCoinsFlyToTheWallet) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(Loaded());
    enemies::Enemy* pup = nullptr;
    ASSERT_GE(FramesUntil(
                  [&] {
                      auto& alive = World().GetFilter<platform::With<enemies::EnemyComponent>,
                                                      platform::Without<core::InPoolMarker>>();
                      if (alive.Count() > 0) pup = alive.Get<enemies::EnemyComponent>(0).enemy;
                      return pup != nullptr;
                  },
                  60),
              0);
    auto& flying = Service<ui::FlyingResourceViews>::Get();
    ASSERT_EQ(flying.Flying(), 0);
    const float gold = Hero().resourcesData[economy::ResourceType::Gold];
    ASSERT_FALSE(pup->stats.loot.empty());
    const std::string payout = pup->stats.loot.front()->ToString();
    pup->ApplyDamage(pup->stats.maxHealth * 2, combat::DamageType::Normal);
    Frames(20);  // a third of a second: not yet
    EXPECT_EQ(Hero().resourcesData[economy::ResourceType::Gold], gold);
    EXPECT_EQ(flying.Flying(), 0);
    ASSERT_GE(FramesUntil([&] { return Hero().resourcesData[economy::ResourceType::Gold] > gold; }, 30), 0);
    EXPECT_GT(flying.Flying(), 0);
    // Its number comes up over the hero's bar with the next frames.
    EXPECT_GE(FramesUntil(
                  [&] {
                      const std::vector<std::string> texts = FloatingTexts();
                      return std::find(texts.begin(), texts.end(), payout) != texts.end();
                  },
                  3),
              0)
        << payout;
    Frames(60);
    EXPECT_EQ(flying.Flying(), 0);  // landed in the wallet
}

TEST_F(GamePlayTest, DeathOpensTheRespawnWindowAndTheRespawnClosesIt) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(Loaded());
    const platform::Entity window = RespawnWindow();
    ASSERT_FALSE(window.IsNull());
    const ui::AWindow& respawn = *World().Get<ui::WindowComponent>(window).window;
    EXPECT_FALSE(World().Has<ui::OpenedMarker>(window));

    Hero().currentHealth.SetValue(0);
    Frames(1);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_TRUE(World().Has<ui::OpenedMarker>(window));
    Frames(30);
    EXPECT_EQ(respawn.canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(respawn.canvasGroup->interactable);

    Frames(3 * 60);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_FALSE(World().Has<ui::OpenedMarker>(window));
    // A tenth of Health, and what the training's regeneration gave since.
    EXPECT_NEAR(Hero().currentHealth.Value(), 10, 0.25f);
    Frames(30);
    EXPECT_EQ(respawn.canvasGroup->alpha, 0.0f);
    // Back at the closest respawn point of the world, on the grid.
    EXPECT_TRUE(game->Navigation().Grid().IsWalkable(Hero().GetTransform().Position()));
}

TEST_F(GamePlayTest, ACriticalBlowSlowsTimeAndShakesTheCamera) {
    ASSERT_TRUE(game);
    ASSERT_TRUE(Loaded());
    platform::Scene& world = *game->GetEngine().scenes.GetSceneByName("world");
    platform::SceneObject& object = world.CreateObject("Dummy");
    object.transform.SetPosition(platform::Vector3(0, 0, 1.5f));  // closer than any node
    Dummy& dummy = object.AddBehaviour<Dummy>();
    const platform::Entity entity = object.GetOrCreateEntity();
    World().Set<combat::AttackTargetComponent>(
        entity, combat::AttackTargetComponent{&object, &object.transform, nullptr, &dummy,
                                              object.transform.Position()});
    World().Set<combat::EnemyTargetMarker>(entity);
    stats::StatModifier always("test", stats::StatType::Crit, 100, stats::StatModType::Flat);
    Hero().playerStats[stats::StatType::Crit].AddModifier(always);

    ASSERT_GE(FramesUntil([&] { return !dummy.hits.empty(); }, 60 * 30), 0);
    EXPECT_GE(dummy.hits[0], 19.6f);  // Attack 10 x CritMult 200 %
    EXPECT_LT(platform::Time::timeScale, 0.5f);
    auto& cameras = World().GetFilter<platform::With<hero::CameraComponent>>();
    platform::SceneObject& camera = cameras.Get<hero::CameraComponent>(0).transform->GetSceneObject();
    EXPECT_EQ(game->GetEngine().tweens.KillTweensOf(camera.lifetime), 1);  // the shake
    const std::vector<std::string> texts = FloatingTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), core::FloatExtension::Format(dummy.hits[0])),
              texts.end());
    Frames(60);
    EXPECT_EQ(platform::Time::timeScale, 1.0f);
    Hero().playerStats[stats::StatType::Crit].RemoveModifier(always);
}

}  // namespace
}  // namespace zorvic::app
