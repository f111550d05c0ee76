/*
 * Plays the hero's system, and the camera that follows him, frame by frame in a small headless
 * world. The fixture supplies a stick, a target pointer and a hero with known radii; a test then
 * places enemies or nodes, runs some frames and reads the hero's state, the world's components or
 * the saved values. Other tests call the system's target queries directly. The system exists only
 * once Hero has been called, and it needs a frame, or a Start by hand, before it is queried.
 * Distances and frame counts are chosen to fall just inside or outside a limit.
 */
#include "hero/PlayerSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "HeroTestSupport.h"
#include "combat/DisabledTargetMarker.h"
#include "combat/HasTargetMarker.h"
#include "core/InPoolMarker.h"
#include "core/Vector3Extensions.h"
#include "core/GameSettings.h"
#include "hero/CameraComponent.h"
#include "hero/CameraFollowSystem.h"
#include "hero/PlayerComponent.h"
#include "hero/PlayerProvider.h"
#include "hero/RespawnComponent.h"
#include "hero/TargetPointer.h"
#include "platform/services/IJoystick.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::hero {
namespace {

using platform::Entity;
using platform::Vector3;

// Holds whatever x and y a test sets, frame after frame, until the test changes them.
class StickStub : public platform::IJoystick {
public:
    float Horizontal() const override { return x; }
    float Vertical() const override { return y; }
    float x = 0;
    float y = 0;
};

class PlayerSystemTest : public testing::HeroTest {
protected:
    // The stick and the pointer are in place before a hero or its system is made, so both can be
    // looked up from the first frame on.
    PlayerSystemTest() {
        platform::Service<platform::IJoystick>::Set(&stick);
        scene.CreateObject("TargetPointer").AddBehaviour<TargetPointer>();
    }

    // The radii are round numbers that the tests build on: enemies lock within 6, nodes within 2,
    // and splash reaches 3. Each call also adds another PlayerSystem, and system then points at
    // the newest one.
    Player& Hero(Vector3 position = Vector3(0)) {
        Player& player = MakeHero(position, [](Player& p) {
            auto& provider = p.GetSceneObject().AddBehaviour<PlayerProvider>();
            provider.value.targetLockRadius = 6;
            provider.value.attackRadius = 2;
            p.splashDistance = 3;
        });
        // The systems list owns the new system and returns it as its base type; the cast only
        // recovers the concrete type for direct calls.
        system = static_cast<PlayerSystem*>(&systems.AddUpdate(std::make_unique<PlayerSystem>()));
        return player;
    }

    PlayerComponent& Component(Player& player) { return world.Get<PlayerComponent>(player.entity); }
    Entity EntityOf(testing::FakeEnemy& enemy) { return enemy.GetSceneObject().GetEntity(); }

    StickStub stick;
    // Null until Hero has run, and not owned here.
    PlayerSystem* system = nullptr;
};

// All three enemies stand exactly 3 away, inside the lock radius of 6, so only their order
// decides. A comparison that let an equal distance win would pick the last one instead.
TEST_F(PlayerSystemTest, OfTwoCandidatesAtTheSameDistanceTheFirstIsLocked) {
    Player& player = Hero();
    testing::FakeEnemy& first = MakeEnemy(Vector3(3, 0, 0));
    MakeEnemy(Vector3(-3, 0, 0));
    MakeEnemy(Vector3(0, 0, 3));
    Frames(1);
    EXPECT_EQ(player.targetMode, TargetMode::Locked);
    EXPECT_EQ(player.target, EntityOf(first));
}

// Flips a marker, so that repeated random picks both set it and take it away again.
template <class Marker>
void Toggle(platform::World& world, Entity entity) {
    if (world.Has<Marker>(entity)) {
        world.Remove<Marker>(entity);
    } else {
        world.Set<Marker>(entity);
    }
}

// The closest target is looked up near the hero; it must be the one a walk
// over every candidate picks (the first of equals in the filter's order), as
// targets move (themselves or by a parent), are disabled and enabled, pooled
// and taken out again, destroyed and made, and as the hero moves.
TEST_F(PlayerSystemTest, TheClosestTargetIsTheOneAWalkOverEveryCandidatePicks) {
    Player& player = Hero();
    Frames(1);
    // A fixed seed repeats the run, so the step number printed on a failure can be replayed.
    std::mt19937 rng(11);
    // Whole-number places on a small field: equal distances are common.
    const auto place = [&] {
        // The remainder is 0 to 40, so each coordinate is a whole number from -20 to 20.
        return Vector3(static_cast<float>(rng() % 41) - 20, 0, static_cast<float>(rng() % 41) - 20);
    };
    // Some targets hang under this object and move when it moves, without a SetPosition of their
    // own.
    platform::SceneObject& carrier = scene.CreateObject("Carrier");
    std::vector<platform::SceneObject*> objects;
    const auto make = [&] {
        testing::FakeEnemy& enemy = MakeEnemy(place());
        platform::SceneObject& object = enemy.GetSceneObject();
        // Without the marker a target is held to the attack radius of 2, so about half of them
        // follow the shorter limit.
        if (rng() % 2) world.Remove<combat::EnemyTargetMarker>(object.GetEntity());  // a node's radius
        if (rng() % 5 == 0) object.transform.SetParent(&carrier.transform);
        objects.push_back(&object);
    };
    for (int i = 0; i < 60; ++i) make();
    // The same view goes to the system and to the scan below, so both see the same candidates in
    // the same order.
    auto candidates = platform::View<combat::AttackTargetComponent>(
        world.GetFilter<platform::With<combat::AttackTargetComponent>,
                        platform::Without<combat::DisabledTargetMarker, core::InPoolMarker>>());
    // Finds the expected answer the slow way. The nearest candidate is chosen first and only that
    // one is held to its radius: with a node 3 away and an enemy 5 away the node is nearest, 9 is
    // more than 2 * 2, and the result is null although the enemy is within 6. Distances are
    // compared with the squared radius, so no root is taken.
    const auto scanned = [&] {
        const Vector3 here = player.GetTransform().Position();
        Entity closest;
        float best = 0;
        candidates.Each([&](Entity entity, const combat::AttackTargetComponent& target) {
            const float distance = core::Vector3Extensions::FastDistance(here, target.transform->Position());
            // Strictly less keeps the first of equal distances; the null check lets the first
            // candidate in whatever its distance.
            if (closest.IsNull() || distance < best) {
                closest = entity;
                best = distance;
            }
        });
        if (closest.IsNull()) return Entity::Null();
        const float radius = world.Has<combat::EnemyTargetMarker>(closest) ? 6.0f : 2.0f;
        return best <= radius * radius ? closest : Entity::Null();
    };
    auto* pointer = platform::Service<TargetPointer>::Find();
    int locked = 0;
    // Every step makes one change and compares at once. No frame runs inside the loop, so the
    // lookup has to notice moves, markers and destroyed targets without any per-frame work.
    for (int step = 0; step < 2000; ++step) {
        platform::SceneObject& object = *objects[rng() % objects.size()];
        const Entity entity = object.GetEntity();
        switch (rng() % 7) {
            case 0:
                object.transform.SetPosition(place());
                break;
            case 1:
                Toggle<combat::DisabledTargetMarker>(world, entity);
                break;
            case 2:
                Toggle<core::InPoolMarker>(world, entity);
                break;
            case 3:
                // Leaves the list before it is destroyed, or a later step could pick a dangling
                // pointer. The replacement made afterwards keeps the number of objects at 60.
                std::erase(objects, &object);
                object.Destroy();
                scene.FlushDestroyed();
                make();
                break;
            case 4:
                // A quarter of the field, -5 to 5, shifts the carried targets without flinging
                // them away from the hero.
                carrier.transform.SetPosition(place() * 0.25f);
                break;
            // Takes the two remaining values, so the hero moves in about two steps of seven,
            // within -10 to 10.
            default:
                player.GetTransform().SetPosition(place() * 0.5f);
                break;
        }
        // Clears the pointer so that the previous step's target is not carried into this lookup.
        pointer->SetTarget(Entity::Null());
        system->FindClosestTarget(candidates);
        const Entity expected = scanned();
        ASSERT_EQ(player.target, expected) << "step " << step;
        locked += !expected.IsNull();
    }
    // Two nulls also compare equal, so a run that hardly ever locked would pass without proving
    // much.
    EXPECT_GT(locked, 200) << "the walk locked often enough to tell";
}

// One candidate at one distance; enemy chooses between MakeEnemy and MakeNode, and what is printed
// on failure.
struct PickUpCase {
    const char* what;
    bool enemy;
    float distance;
    bool locked;
};

class PickUpTest : public PlayerSystemTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpTest, NodesWithinAttackRadiusEnemiesWithinLockRadius) {
    const PickUpCase& c = GetParam();
    Player& player = Hero();
    if (c.enemy) {
        MakeEnemy(Vector3(c.distance, 0, 0));
    } else {
        MakeNode(economy::ResourceType::Stone, Vector3(0, 0, c.distance));
    }
    // The second frame also checks that a fresh lock is kept, not just taken.
    Frames(2);
    EXPECT_EQ(player.targetMode == TargetMode::Locked, c.locked) << c.what;
}

// Each radius is tried 0.1 inside and 0.1 outside: 1.9 and 2.1 around 2, 5.9 and 6.1 around 6.
INSTANTIATE_TEST_SUITE_P(Radii, PickUpTest,
                         ::testing::Values(PickUpCase{"node inside attack radius", false, 1.9f, true},
                                           PickUpCase{"node beyond attack radius", false, 2.1f, false},
                                           PickUpCase{"enemy inside lock radius", true, 5.9f, true},
                                           PickUpCase{"enemy beyond lock radius", true, 6.1f, false}));

TEST_F(PlayerSystemTest, ALockedTargetThatWalksOutOfRangeIsReleasedAndTheHeroIdles) {
    Player& player = Hero();
    testing::FakeEnemy& wolf = MakeEnemy(Vector3(4, 0, 0));
    Frames(1);
    ASSERT_EQ(player.target, EntityOf(wolf));
    // 6.5 is beyond the lock radius of 6, so the next frame has to let go of the wolf and, with no
    // other candidate, find nothing.
    wolf.GetTransform().SetPosition(Vector3(6.5f, 0, 0));
    Frames(1);
    EXPECT_EQ(player.targetMode, TargetMode::Looking);
    EXPECT_TRUE(player.target.IsNull());
    EXPECT_FALSE(player.attackState);
    // Nothing else in reach: it stays idle.
    Frames(30);
    EXPECT_EQ(player.targetMode, TargetMode::Looking);
}

// The stone at 1.5 lies within the attack radius of 2, so the hero can strike from where he
// stands.
TEST_F(PlayerSystemTest, ANodeInReachIsStruckOnTheAttackTimer) {
    Player& player = Hero();
    harvest::Resource& stone = MakeNode(economy::ResourceType::Stone, Vector3(0, 0, 1.5f));
    Frames(1);  // locked while looking
    ASSERT_EQ(player.target, stone.entity);
    Frames(1);  // in reach: the attack starts
    EXPECT_TRUE(player.attackState);
    // Default timing: 1.2 s to the first hit, then 1.9 s each; 6 hits use it up.
    Frames(60 * 11);
    // The sixth hit falls at 1.2 + 5 * 1.9 = 10.7 s, inside the 11 s played and long before the
    // node's respawn time of 150 s could refill it.
    EXPECT_LE(stone.amount.Value(), 0);
    EXPECT_EQ(gameData.choppedStones.Value(), 1);
    // Exactly the baseAmount that MakeNode gives, so nothing is lost or paid twice over the six
    // hits.
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Stone], 10);
    Frames(2);
    EXPECT_EQ(player.targetMode, TargetMode::Looking);
}

TEST_F(PlayerSystemTest, TheJoystickTurnsTheHeroAndKeepsItFromAttacking) {
    Player& player = Hero();
    MakeEnemy(Vector3(1.5f, 0, 0));
    Frames(2);
    ASSERT_TRUE(player.attackState);
    // Up on the stick is +z in the world, while the enemy stands along +x, so facing the stick and
    // facing the target cannot be confused.
    stick.y = 1;
    Frames(1);
    EXPECT_EQ(player.direction, Vector3(0, 0, 1));
    // Released by the stick, then picked again while looking; no attack while moving.
    EXPECT_FALSE(player.attackState);
    Frames(60);
    // Turned towards the stick's direction.
    EXPECT_GT(glm::dot(player.GetTransform().Forward(), Vector3(0, 0, 1)), 0.99f);
}

TEST_F(PlayerSystemTest, DeathWaitsThreeSecondsThenRespawnsAtTheClosestPoint) {
    Player& player = Hero(Vector3(10, 0, 0));
    // From (10, 0, 0) the first point is 30 away and the other two are 4 away, so the nearest
    // distance is a tie.
    for (const Vector3 at : {Vector3(-20, 0, 0), Vector3(14, 0, 0), Vector3(6, 0, 0)}) {
        platform::SceneObject& point = scene.CreateObject("Respawn");
        point.transform.SetPosition(at);
        world.Set<RespawnComponent>(point.GetOrCreateEntity(), RespawnComponent{&point.transform});
    }
    player.inDungeon = true;
    // Starts as true, so the later check fails if OnDeath is never raised, as well as if the flag
    // is still set when it is.
    bool inDungeonAtDeath = true;
    player.OnDeath.Add([&] { inDungeonAtDeath = player.inDungeon; });
    player.currentHealth.SetValue(0);
    Frames(1);
    EXPECT_EQ(player.state, PlayerState::Death);
    EXPECT_FALSE(inDungeonAtDeath);
    EXPECT_TRUE(world.Has<combat::DisabledTargetMarker>(player.entity));
    auto* request = world.TryGet<ui::OpenWindowComponent>(player.entity);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->type, ui::WindowType::Respawn);
    EXPECT_EQ(request->buttonType, ui::WindowButtonType::Open);
    EXPECT_EQ(request->mode, ui::WindowMode::Single);
    // Removed so that the request found after the respawn has to be a new one.
    world.Remove<ui::OpenWindowComponent>(player.entity);

    // With the frame of the death that makes 179 frames, just short of 3 s; the three frames after
    // these carry it over the limit.
    Frames(60 * 3 - 2);
    EXPECT_EQ(player.state, PlayerState::Death);
    Frames(3);
    EXPECT_EQ(player.state, PlayerState::Idle);
    // (14, 0, 0) and (6, 0, 0) are both 4 away: the first of equals.
    EXPECT_EQ(player.GetTransform().Position(), Vector3(14, 0, 0));
    // The hero comes back with 10 health, not with a full bar.
    EXPECT_FLOAT_EQ(player.currentHealth.Value(), 10);
    EXPECT_FALSE(world.Has<combat::DisabledTargetMarker>(player.entity));
    request = world.TryGet<ui::OpenWindowComponent>(player.entity);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->buttonType, ui::WindowButtonType::Close);
}

TEST_F(PlayerSystemTest, RegenerationHealsUpToHealthWhileAlive) {
    Player& player = Hero();
    stats::StatModifier regen("test", stats::StatType::Regen, 30, stats::StatModType::Flat);
    player.playerStats[stats::StatType::Regen].AddModifier(regen);
    Frames(60);
    // At 30 a second, 80 after one second puts the start at 50. Two more seconds would bring it to
    // 140, so the 100 below shows the cap at work.
    EXPECT_NEAR(player.currentHealth.Value(), 80, 0.1);
    Frames(120);
    EXPECT_EQ(player.currentHealth.Value(), 100);
}

TEST_F(PlayerSystemTest, TheHeroStartsWhereItWasLastSaved) {
    {
        Player& player = Hero(Vector3(1, 0, 1));
        EXPECT_EQ(Component(player).lastPosition.Value(), Vector3(1, 0, 1));  // a new game saves its start
        player.GetTransform().SetPosition(Vector3(5, 0, 7));
        Frames(59);
        player.GetTransform().SetPosition(Vector3(8, 0, 8));  // after the 60th frame's save
        // This is the 60th frame, where the periodic save falls, so (8, 0, 8) is the place that
        // gets kept.
        Frames(1);
        player.GetTransform().SetPosition(Vector3(9, 0, 9));
        Frames(30);  // not saved yet
        // The first hero goes before the second is made, and destroying him must not save (9, 0,
        // 9).
        player.GetSceneObject().Destroy();
        scene.FlushDestroyed();
    }
    // Asks for (1, 0, 1) again, but the saved place wins, and already on creation: no frame runs
    // before the check.
    Player& again = Hero(Vector3(1, 0, 1));
    EXPECT_EQ(again.GetTransform().Position(), Vector3(8, 0, 8));
}

// Pausing, losing focus and quitting each keep the steps since the last
// periodic save; a dead hero's body is not kept.
TEST_F(PlayerSystemTest, AStoppedGameKeepsTheHerosLastSteps) {
    // Each entry calls a different GameData handler, with the argument that means the game is
    // being left: paused is true, focus is false.
    const std::vector<std::pair<const char*, std::function<void(core::GameData&)>>> stops{
        {"pause", [](core::GameData& data) { data.OnApplicationPause(true); }},
        {"focus lost", [](core::GameData& data) { data.OnApplicationFocus(false); }},
        {"quit", [](core::GameData& data) { data.OnApplicationQuit(); }},
    };
    Player& player = Hero(Vector3(1, 0, 1));
    // Starts the system, whose stop handler then listens to the game data.
    Frames(1);
    // Each stop gets a place of its own, (2, 0, 2), (3, 0, 3) and (4, 0, 4), so a value left by
    // the stop before cannot pass.
    float step = 2;
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        const Vector3 walkedTo(step, 0, step);
        player.GetTransform().SetPosition(walkedTo);
        Frames(5);  // far from the next periodic save
        // If the place were already saved, the stop below would prove nothing.
        ASSERT_NE(Component(player).lastPosition.Value(), walkedTo);
        stop(gameData);
        EXPECT_EQ(Component(player).lastPosition.Value(), walkedTo);
        step += 1;
    }
    // A dead hero is about to respawn elsewhere: its body's place is not kept.
    const Vector3 kept = Component(player).lastPosition.Value();
    player.currentHealth.SetValue(0);
    Frames(1);
    ASSERT_EQ(player.state, PlayerState::Death);
    player.GetTransform().SetPosition(Vector3(40, 0, 40));
    gameData.OnApplicationQuit();
    EXPECT_EQ(Component(player).lastPosition.Value(), kept);
}

TEST_F(PlayerSystemTest, TargetQueries) {
    Player& player = Hero();
    Frames(1);
    std::vector<Entity> ahead;
    // The five stand in a row at z = 2 with x from -1 to 1 in steps of 0.5, and are kept in the
    // order they were made.
    for (int i = 0; i < 5; ++i) ahead.push_back(EntityOf(MakeEnemy(Vector3(-1 + 0.5f * i, 0, 2))));
    harvest::Resource& tree = MakeNode(economy::ResourceType::Wood, Vector3(0, 0, 1));
    MakeEnemy(Vector3(0, 0, -2));  // behind
    // Runs the first-frame hooks alone, without a system update that could change the hero or his
    // targets before the queries.
    scene.RunFirstFrames();
    // All five enemies are within 3, the outer ones at about 2.24, and so is the tree at 1, yet
    // only four come back. They come in the order they were made, not by distance, which is why
    // the nearer tree is left out.
    const auto nearby = system->TargetsInFront(player.GetTransform(), player.splashDistance);
    EXPECT_EQ(nearby, (std::vector<Entity>{ahead[0], ahead[1], ahead[2], ahead[3]}));
    world.Set<combat::DisabledTargetMarker>(ahead[0]);
    EXPECT_EQ(system->TargetsInFront(player.GetTransform(), player.splashDistance),
              (std::vector<Entity>{ahead[1], ahead[2], ahead[3], ahead[4]}));
    world.Set<combat::DisabledTargetMarker>(ahead[1]);
    world.Set<combat::DisabledTargetMarker>(ahead[2]);
    // With three enemies disabled only two are left, so there is room for the tree among the four.
    const auto withNode = system->TargetsInFront(player.GetTransform(), player.splashDistance);
    EXPECT_NE(std::find(withNode.begin(), withNode.end(), tree.entity), withNode.end());

    EXPECT_TRUE(PlayerSystem::IsInFront(Vector3(0, 0, 1), Vector3(0), Vector3(0, 0, 1)));
    // Straight to the side, at 90 degrees, does not count as in front.
    EXPECT_FALSE(PlayerSystem::IsInFront(Vector3(1, 0, 0), Vector3(0), Vector3(0, 0, 1)));

    // ahead[3] is about 2.06 away and ahead[4] about 2.24, so 2.1 falls between them. Facing plays
    // no part here.
    const auto inRadius = system->EnemiesInRadius(2.1f);
    // ahead[3] and the one behind; ahead[4] is too far, the disabled ones and the tree are left out.
    EXPECT_EQ(inRadius.size(), 2u);
}

TEST_F(PlayerSystemTest, TheQueriesGoWithTheSystemThatAnswersThem) {
    MakeHero();
    // Kept out of the systems list, so the test can end its life itself; for the same reason Start
    // is called by hand.
    auto own = std::make_unique<PlayerSystem>();
    own->Start(world);
    ASSERT_EQ(platform::Service<combat::ITargetQueries>::Find(), own.get());
    own.reset();
    // A hero that outlives the system finds no queries to call into.
    EXPECT_EQ(platform::Service<combat::ITargetQueries>::Find(), nullptr);
    gameData.OnApplicationQuit();  // nor the game data, whose stop handler went too
}

TEST_F(PlayerSystemTest, AChainNeverHoldsItsTargetOrAnEnemyTwice) {
    Player& player = Hero();
    (void)player;
    const Entity a = EntityOf(MakeEnemy(Vector3(1, 0, 0)));
    const Entity b = EntityOf(MakeEnemy(Vector3(2, 0, 0)));
    const Entity c = EntityOf(MakeEnemy(Vector3(3, 0, 0)));
    MakeEnemy(Vector3(30, 0, 0));  // out of reach of everyone
    Frames(1);
    // b is 2 from the hero, beyond the reach of 1.5, and c is 2 from a, so neither can be reached
    // past the skipped target.
    const auto chain = system->Chain(5, 1.5f, b);
    // From the hero only a is near; from a only b (the target, skipped); so it ends.
    EXPECT_EQ(chain, (std::vector<Entity>{a}));
    // From the hero a and b are in reach and b is the later; from b both a and c are, and c is the
    // later; from c only a is left, 2 away. The chain then ends at three although five were asked
    // for, as the enemy at 30 is too far.
    const auto longer = system->Chain(5, 2.5f, Entity::Null());
    // Each step keeps the last qualifying enemy in filter order.
    EXPECT_EQ(longer, (std::vector<Entity>{b, c, a}));
}

TEST_F(PlayerSystemTest, TheZoomScalesTheOffsetWithinItsLimitsAndIsKept) {
    core::GameSettings settings;
    settings.preferences.cameraZoom = 5;  // beyond the limit: a hand-edited file
    // In place before the camera system first runs, since the stored 5 has to come out as the
    // limit of 2.
    platform::Service<core::GameSettings>::Set(&settings);
    Player& player = Hero(Vector3(10, 0, 0));
    platform::SceneObject& camera = scene.CreateObject("Camera");
    world.Set<CameraComponent>(camera.GetOrCreateEntity(), CameraComponent{nullptr, &camera.transform});
    auto owned = std::make_unique<CameraFollowSystem>();
    owned->offset = Vector3(0, 10, -5);
    owned->minZoom = 0.5f;
    owned->maxZoom = 2;
    // The list takes ownership, and the reference stays for the direct zoom calls below.
    auto& follow = static_cast<CameraFollowSystem&>(systems.AddLateUpdate(std::move(owned)));
    Frames(1);
    EXPECT_EQ(platform::Service<CameraFollowSystem>::Find(), &follow);
    EXPECT_EQ(follow.Zoom(), 2);

    follow.ZoomBy(0.5f);
    // The factor multiplies the limited zoom: 2 * 0.5 = 1. From the stored 5 it would have been
    // 2.5, limited to 2.
    EXPECT_EQ(follow.Zoom(), 1);
    EXPECT_EQ(settings.preferences.cameraZoom, 1);
    // Three steps of 0.8 give 0.512 and the fourth would give about 0.41, so the lower limit holds
    // from there on.
    for (int i = 0; i < 10; ++i) follow.ZoomBy(0.8f);
    EXPECT_EQ(follow.Zoom(), 0.5f);
    EXPECT_EQ(settings.preferences.cameraZoom, 0.5f);
    follow.ZoomBy(0);  // no factor, no change
    follow.ZoomBy(-1);
    EXPECT_EQ(follow.Zoom(), 0.5f);
    // Five seconds let the easing settle, so what is left is the offset at half length.
    Frames(300);
    EXPECT_NEAR(glm::length(camera.transform.Position() -
                            (player.GetTransform().Position() + Vector3(0, 10, -5) * 0.5f)),
                0, 1e-3);
}

TEST_F(PlayerSystemTest, TheCameraEasesAfterTheHero) {
    Player& player = Hero(Vector3(10, 0, 0));
    platform::SceneObject& camera = scene.CreateObject("Camera");
    world.Set<CameraComponent>(camera.GetOrCreateEntity(), CameraComponent{nullptr, &camera.transform});
    auto follow = std::make_unique<CameraFollowSystem>();
    follow->offset = Vector3(0, 10, -5);
    systems.AddLateUpdate(std::move(follow));
    Frames(1);
    // The camera covers dt * 10 of the remaining way each frame, here 1/6. It starts at x = 0 with
    // the hero at 10 and no sideways offset, so one frame takes it to about 1.67.
    const float t = platform::Time::kFixedStep * 10;
    EXPECT_NEAR(camera.transform.Position().x, t * 10, 1e-4);
    // Each frame leaves 5/6 of the gap, so after 300 more the rest is far below the tolerance. The
    // offset counts in full here, as no zoom was set.
    Frames(300);
    EXPECT_NEAR(
        glm::length(camera.transform.Position() - (player.GetTransform().Position() + Vector3(0, 10, -5))), 0,
        1e-3);
}

}  // namespace
}  // namespace zorvic::hero
