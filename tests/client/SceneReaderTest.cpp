/*
 * Checks how loaded scenes turn into a WorldScene of draw items, shadows and a camera, how the
 * ground is worked out beside it, and how an animator's state turns into a hero pose. The
 * fixture's tests write JSON into a temporary folder, load it through SceneManager and pass the
 * loaded scenes to one SceneReader, whose memory of warnings and ground lasts from read to read.
 * The other tests build their scenes in code and hand the reader pointers to them. Services and
 * the clock are shared by the whole program, so the tests that touch them reset them first.
 */
#include "client/SceneReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ClientTestSupport.h"
#include "TestSupport.h"
#include "client/HeroAnimation.h"
#include "combat/IBuffable.h"
#include "combat/IDamagable.h"
#include "effects/BashEffect.h"
#include "effects/BashImmune.h"
#include "effects/BurnEffect.h"
#include "effects/ChainLine.h"
#include "effects/EffectPool.h"
#include "effects/PoisonEffect.h"
#include "platform/ecs/World.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"

namespace zorvic::client {
namespace {

using platform::ModelView;

class SceneReaderTest : public ::testing::Test {
protected:
    // The type names registered here are the ones the JSON may use under "type". The scenes folder
    // has to exist before the first Load, because an ofstream does not create missing folders.
    SceneReaderTest() {
        platform::ServiceRegistry::ResetAll();
        platform::Time::Reset();
        behaviours.Register<ModelView>("ModelView");
        behaviours.Register<platform::Camera>("Camera");
        std::filesystem::create_directories(dir / "data" / "scenes");
    }
    // Scenes are unloaded while the services, the registered behaviours and the folder still
    // exist; the registry is emptied after that, so the next test starts without leftovers.
    ~SceneReaderTest() override {
        scenes.UnloadAll();
        platform::ServiceRegistry::ResetAll();
    }

    // The temporary stream closes at the end of its statement, so the file is complete on disk
    // before LoadScene opens it. The result is null when the scene cannot be loaded, which the
    // tests of bad data rely on.
    platform::Scene* Load(const std::string& name, const std::string& json) {
        std::ofstream(dir / "data" / "scenes" / (name + ".json")) << json;
        return scenes.LoadScene(platform::SceneManager::ReferenceTo(name));
    }
    // The WorldScene is new for each call but the reader is not, so a second call shows what the
    // reader remembers from the first.
    WorldScene ReadAll() {
        WorldScene world;
        reader.Read(scenes.LoadedScenes(), world);
        return world;
    }

    // Order matters here: scenes is built from dir and behaviours, so both must be declared before
    // it, and they are then destroyed after it.
    testing::TempDir dir;
    platform::BehaviourRegistry behaviours;
    platform::SceneManager scenes{dir / "data", behaviours};
    SceneReader reader;
};

TEST_F(SceneReaderTest, DrawsActiveModelsAtTheirTransformsWithShadows) {
    ASSERT_TRUE(Load("world", R"({"objects": [
        {"name": "Tree", "position": [3, 0, 4], "scale": [1.5, 1.5, 1.5], "behaviours": [
            {"type": "ModelView", "fields": {"model": "Tree", "shadow": 1.2}}],
         "children": [{"name": "Stump", "active": false, "behaviours": [
            {"type": "ModelView", "fields": {"model": "TreeStump"}}]}]},
        {"name": "Stone", "position": [-2, 0, 1], "behaviours": [
            {"type": "ModelView", "fields": {"model": "StoneLarge", "tint": [1, 0.5, 0.5, 1]}}]},
        {"name": "Hidden", "active": false, "children": [{"name": "Child", "behaviours": [
            {"type": "ModelView", "fields": {"model": "StoneSmall"}}]}]}]})"));
    // Items are expected in the order of the file, so index 0 is the tree and index 1 the large
    // stone.
    const WorldScene world = ReadAll();
    ASSERT_EQ(world.items.size(), 2u);  // the inactive stump and the hidden subtree are not drawn
    EXPECT_EQ(world.items[0].model, Model::Tree);
    // Column 3 of the matrix is the translation. Without rotation, element [0][0] is plainly the x
    // scale.
    EXPECT_EQ(glm::vec3(world.items[0].world[3]), glm::vec3(3, 0, 4));
    EXPECT_FLOAT_EQ(world.items[0].world[0][0], 1.5f);
    EXPECT_EQ(world.items[1].model, Model::StoneLarge);
    EXPECT_EQ(world.items[1].tint, glm::vec4(1, 0.5f, 0.5f, 1));
    // The stone is drawn too but gives no "shadow" field, so the tree's shadow is the single one:
    // 1.2 times its scale of 1.5 makes 1.8.
    ASSERT_EQ(world.shadows.size(), 1u);
    EXPECT_FLOAT_EQ(world.shadows[0].radius, 1.8f);  // scaled with the object
}

// The plain name "Stone" is resolved to a model by world scale: 0.65 gives the small one, 1 the
// medium one and 1.5 the large one. "Full" has no scale of its own and gets 0.65 from its parent.
TEST_F(SceneReaderTest, AStoneLooksItsSize) {
    ASSERT_TRUE(Load("world", R"({"objects": [
        {"name": "Small", "scale": [0.65, 0.65, 0.65], "children": [{"name": "Full", "behaviours": [
            {"type": "ModelView", "fields": {"model": "Stone"}}]}]},
        {"name": "Normal", "behaviours": [{"type": "ModelView", "fields": {"model": "Stone"}}]},
        {"name": "Big", "scale": [1.5, 1.5, 1.5], "behaviours": [{"type": "ModelView", "fields": {"model": "Stone"}}]}]})"));
    const WorldScene world = ReadAll();
    ASSERT_EQ(world.items.size(), 3u);
    EXPECT_EQ(world.items[0].model, Model::StoneSmall);  // the parent's scale counts
    EXPECT_EQ(world.items[1].model, Model::StoneMedium);
    EXPECT_EQ(world.items[2].model, Model::StoneLarge);
}

TEST_F(SceneReaderTest, UnknownModelsAreReportedOnceAndSkipped) {
    ASSERT_TRUE(Load("world", R"({"objects": [
        {"name": "A", "behaviours": [{"type": "ModelView", "fields": {"model": "Dragon"}}]},
        {"name": "B", "behaviours": [{"type": "ModelView", "fields": {"model": "Dragon"}}]}]})"));
    // Cleared after loading, so that the count below covers just the lines logged by the two
    // reads.
    platform::Log::ClearRecent();
    EXPECT_TRUE(ReadAll().items.empty());
    // Two objects in two reads meet the unknown name four times, yet one warning is expected, so
    // the reader has to remember the name across objects and across reads.
    ReadAll();
    int warnings = 0;
    // The comparison adds 1 for a line that holds the quoted name and 0 for another.
    for (const auto& line : platform::Log::Recent()) warnings += line.find("\"Dragon\"") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// A negative shadow makes the whole scene fail at load time, before a reader sees it, and the
// error names the JSON path of the field so that the author of the data can find it.
TEST_F(SceneReaderTest, BadModelFieldsAreDataErrors) {
    EXPECT_FALSE(Load("bad", R"({"objects": [{"name": "A", "behaviours": [
        {"type": "ModelView", "fields": {"model": "Tree", "shadow": -1}}]}]})"));
    ASSERT_TRUE(scenes.Error());
    EXPECT_NE(std::string(scenes.Error()->what()).find("/fields/shadow"), std::string::npos)
        << scenes.Error()->what();
    // Without "fields" there is no model name, and that fails the load as well instead of falling
    // back to a default.
    EXPECT_FALSE(Load("missing", R"({"objects": [{"name": "A", "behaviours": [{"type": "ModelView"}]}]})"));
}

// The object tagged MainCamera supplies position and rotation through its transform, and field of
// view and far plane through its Camera behaviour.
TEST_F(SceneReaderTest, TheMainCameraDrivesTheView) {
    ASSERT_TRUE(Load("main", R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 12, -10], "rotation": [45, 0, 0],
         "behaviours": [{"type": "Camera", "fields": {"fieldOfView": 40, "farClipPlane": 250}}]}]})"));
    const WorldScene world = ReadAll();
    EXPECT_EQ(world.camera.position, glm::vec3(0, 12, -10));
    EXPECT_FLOAT_EQ(world.camera.verticalFieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(world.camera.farPlane, 250.0f);
    // Pitched down 45 degrees: it looks forward and down.
    EXPECT_NEAR(world.camera.Forward().y, -std::sqrt(0.5f), 1e-5f);
    // The sine and cosine of 45 degrees are both the square root of 0.5, about 0.7071, so the two
    // parts differ in sign alone.
    EXPECT_NEAR(world.camera.Forward().z, std::sqrt(0.5f), 1e-5f);
}

// The ground is a rectangle around its object: x runs from 10 - 80/2 = -30 to 10 + 80/2 = 50, and
// z from -30 to 30. In these vec2 values the second number is the world's z, so the respawn point
// at (4, 0, 5) gives an earth patch at (4, 5).
TEST_F(SceneReaderTest, GroundComesFromItsObjectWithEarthAroundRespawnPoints) {
    ASSERT_TRUE(Load("world", R"({"objects": [
        {"name": "Ground", "position": [10, 0, 0], "scale": [80, 1, 60], "behaviours": [
            {"type": "ModelView", "fields": {"model": "Ground"}}]},
        {"name": "Respawn", "position": [4, 0, 5], "behaviours": [
            {"type": "ModelView", "fields": {"model": "RespawnPoint"}}]}]})"));
    // A new reader reports a change before it has read anything, so the ground gets built at least
    // once. Taking the change also clears it.
    EXPECT_TRUE(reader.TakeGroundChange());
    const WorldScene world = ReadAll();
    EXPECT_EQ(world.items.size(), 1u);  // the ground is not an item
    EXPECT_EQ(reader.Ground().min, glm::vec2(-30, -30));
    EXPECT_EQ(reader.Ground().max, glm::vec2(50, 30));
    ASSERT_EQ(reader.Ground().earthPatches.size(), 1u);
    EXPECT_EQ(reader.Ground().earthPatches[0].center, glm::vec2(4, 5));
    // The change comes from the read above, since the earlier one was already taken.
    EXPECT_TRUE(reader.TakeGroundChange());
    ReadAll();
    EXPECT_FALSE(reader.TakeGroundChange());  // unchanged: no rebuild
}

// Builds a controller whose AnimationState values 1, 2 and 3 lead from whatever state is current
// to Run, Attack and Lying. No transition leads back to Idle, so a value without a match leaves
// the state as it is. "Lying" is named so that the name gives no pose.
std::shared_ptr<const platform::AnimatorController> HeroController() {
    auto controller = platform::AnimatorController::FromJson(nlohmann::json::parse(R"({
        "parameters": [{"name": "AnimationState", "type": "int", "default": 0}],
        "clips": [{"name": "Idle", "length": 2, "loop": true}, {"name": "Run", "length": 0.8, "loop": true},
                  {"name": "Attack", "length": 1.0}, {"name": "Fall", "length": 1.0}],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"},
                   {"name": "Attack", "clip": "Attack"}, {"name": "Lying", "clip": "Fall"}],
        "defaultState": "Idle",
        "transitions": [
            {"from": "Any", "to": "Run", "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 1}]},
            {"from": "Any", "to": "Attack", "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 2}]},
            {"from": "Any", "to": "Lying", "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 3}]}]})"),
                                                             "Hero.json");
    return controller;
}

TEST(HeroAnimationTest, PoseFollowsTheAnimatorState) {
    platform::ServiceRegistry::ResetAll();
    platform::Scene scene("main");
    platform::SceneObject& hero = scene.CreateObject("Hero");
    auto& animator = hero.AddBehaviour<platform::Animator>(HeroController());
    // The model sits on a child while the animator is on the parent, so HeroAnimation::Of has to
    // look up the hierarchy to find it.
    platform::SceneObject& body = scene.CreateObject("Body", &hero.transform);
    body.AddBehaviour<ModelView>("Hero");

    EXPECT_EQ(HeroAnimation::Of(body).pose, HeroPose::Idle);
    animator.SetInteger("AnimationState", 2);
    // A step of zero lets the transition happen without using up time, so the 0.5 seconds that
    // follow all count towards the Attack clip.
    animator.Update(0.0f);
    animator.Update(0.5f);
    const HeroAnimation swing = HeroAnimation::Of(body);
    EXPECT_EQ(swing.pose, HeroPose::Swing);
    // Time is carried over as a share of the clip: 0.5 of 1.0 seconds becomes half of the rig's
    // own swing length, whatever that is.
    EXPECT_NEAR(swing.time, 0.5f * HeroRig::kSwingLength, 1e-4f);  // half-way through the clip
    // A state whose name says nothing: the parameter tells the pose.
    animator.SetInteger("AnimationState", 3);
    animator.Update(0.0f);
    // Two seconds run well past the 1.0 second Fall clip, which does not loop.
    animator.Update(2.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Lying");
    const HeroAnimation death = HeroAnimation::Of(body);
    EXPECT_EQ(death.pose, HeroPose::Death);
    EXPECT_NEAR(death.time, HeroRig::kDeathLength, 1e-4f);  // held at the end: lying down
    // A value the hero never sets does not pick a pose by its number.
    animator.SetInteger("AnimationState", 7);
    animator.Update(0.1f);
    // The animator is still in Lying, as no transition matches 7. Neither the state's name nor the
    // number gives a pose, so Idle is the fallback.
    EXPECT_EQ(HeroAnimation::Of(body).pose, HeroPose::Idle);
    scene.DestroyAll();
}

// A fighter as effects see one; only its Buffs matter to the reader.
class Fighter : public platform::Behaviour, public combat::IDamagable, public combat::IBuffable {
public:
    // Damage is ignored, so effects that hurt can be applied without ending the fighter.
    void ApplyDamage(float, combat::DamageType) override {}
    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override { return GetTransform(); }
    // No mesh, animator or state controller is offered; an effect applied here has to manage with
    // the transform, the stats and the list of buffs.
    platform::SceneObject* SkinnedMeshRenderer() override { return nullptr; }
    platform::Animator* Animator() override { return nullptr; }
    combat::IStateController* StateController() override { return nullptr; }
    StatMap& Stats() override { return stats; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override { buffs = std::move(value); }
    // The fighter does not add the modifier to its list itself. Apply is left to do that through
    // the interface, which is why Buffs hands out a reference to the real list.
    void ApplyBuff(combat::IModifier& modifier) override { modifier.Apply(*this); }
    // Nothing ticks, so an effect stays on until the test removes it.
    void ProcessBuffs(float) override {}

    // Plain pointers without ownership: the effects belong to the pools in the test and must leave
    // this list before those pools go.
    std::vector<combat::IModifier*> buffs;
    StatMap stats;
};

using test_support::Count;

TEST(SceneReaderEffectsTest, AFightersEffectsTintItsBodyAndStunsAndBurnsShowOverIt) {
    platform::ServiceRegistry::ResetAll();
    platform::World world;
    // The registry keeps a pointer to a local object, so it has to be reset before this test
    // returns.
    platform::Service<platform::World>::Set(&world);
    platform::Scene scene{"fight"};
    platform::SceneObject& object = scene.CreateObject("Wolf");
    object.transform.SetPosition({4, 0, 2});
    auto& fighter = object.AddBehaviour<Fighter>();
    platform::SceneObject& body = scene.CreateObject("Body");
    body.transform.SetParent(&object.transform, false);
    // A tree serves as the body because no effect is drawn with that model, which lets the test
    // tell the body from what is added around it.
    body.AddBehaviour<ModelView>("Tree");
    SceneReader reader;
    // Reads the scene again and returns the body's tint together with the whole result, so that
    // one read answers both what colour the body has and what else is drawn.
    const auto bodyTint = [&] {
        WorldScene drawn;
        reader.Read({&scene}, drawn);
        for (const DrawItem& item : drawn.items) {
            if (item.model == Model::Tree) return std::pair(item.tint, drawn);
        }
        ADD_FAILURE() << "the body is not drawn";
        return std::pair(glm::vec4(0), drawn);
    };
    // All ones is the neutral tint: the model keeps its own colours.
    EXPECT_EQ(bodyTint().first, glm::vec4(1));

    effects::EffectPool<effects::PoisonEffect> poisons;
    auto& poison = poisons.Take();
    poison.Init(5, 6, 1, "");
    fighter.ApplyBuff(poison);
    auto [poisoned, once] = bodyTint();
    EXPECT_GT(poisoned.g, poisoned.r);  // green
    EXPECT_GT(poisoned.g, poisoned.b);
    EXPECT_EQ(Count(once, Model::StunStars), 0);

    // The stun is given the pool of immunities at Init, so that pool is declared first and
    // outlives the pool of stuns.
    effects::EffectPool<effects::BashImmune> immunes;
    effects::EffectPool<effects::BashEffect> stuns;
    auto& stun = stuns.Take();
    stun.Init(1.5f, "", immunes);
    fighter.ApplyBuff(stun);
    effects::EffectPool<effects::BurnEffect> burns;
    auto& burn = burns.Take();
    burn.Init(1, "");
    fighter.ApplyBuff(burn);
    auto [stunned, drawn] = bodyTint();
    ASSERT_EQ(Count(drawn, Model::StunStars), 1);
    EXPECT_EQ(Count(drawn, Model::Flames), 1);
    for (const DrawItem& item : drawn.items) {
        if (item.model == Model::StunStars) {
            EXPECT_GT(item.world[3].y, 1.0f);  // over the head
        }
        // What the effects add must stand at the fighter's own x of 4, not at the origin.
        if (item.model != Model::Tree) {
            EXPECT_FLOAT_EQ(item.world[3].x, 4);
        }
    }

    // Gone with the effects.
    while (!fighter.buffs.empty()) fighter.buffs.front()->Remove(fighter);
    // Remove takes an effect off the list, so the loop above asks for the front one afresh until
    // none is left.
    auto [plain, after] = bodyTint();
    EXPECT_EQ(plain, glm::vec4(1));
    EXPECT_EQ(Count(after, Model::StunStars), 0);
    // The scene goes while the world service is still set; the registry then drops its pointer to
    // the local world.
    scene.DestroyAll();
    platform::ServiceRegistry::ResetAll();
}

TEST(SceneReaderEffectsTest, ALightningChainIsDrawnAsAJaggedArcThroughEveryPoint) {
    platform::Scene scene{"chain"};
    auto& chain = scene.CreateObject("Chain").AddBehaviour<effects::ChainLine>();
    chain.positions = {{0, 1, 0}, {4, 1, 0}, {4, 1, 5}};
    SceneReader reader;
    WorldScene drawn;
    reader.Read({&scene}, drawn);
    // Three points make two stretches, and at three pieces each that comes to six.
    ASSERT_EQ(Count(drawn, Model::ChainArc), 6);  // three bends a stretch
    // The pieces join up: each starts where the one before ended, the last ends at the last point.
    glm::vec3 at(0, 1, 0);
    for (const DrawItem& item : drawn.items) {
        // A piece starts at its matrix translation, and its z column carries both direction and
        // length, so adding that column to the start gives the end.
        const glm::vec3 start(item.world[3]);
        EXPECT_NEAR(glm::distance(start, at), 0, 1e-4f);
        at = start + glm::vec3(item.world[2]);
    }
    EXPECT_NEAR(glm::distance(at, glm::vec3(4, 1, 5)), 0, 1e-4f);
    // One point is no line.
    chain.positions.resize(1);
    // The reader is the same as before, so this also shows that the earlier arc is not kept.
    WorldScene none;
    reader.Read({&scene}, none);
    EXPECT_EQ(Count(none, Model::ChainArc), 0);
    scene.DestroyAll();
}

// A shell's explosion and a hit's sparks, played by the game as effect
// objects, are drawn as bursts at their place while they last; an effect the
// window shows another way (a weapon's glow) is not.
TEST(SceneReaderEffectsTest, ShortEffectsAreDrawnAsBurstsWhileTheyLast) {
    platform::Time::Reset();
    platform::Scene scene{"bursts"};
    // Set before the effects are played, so that they count from 10.0: the sparks run until 10.5,
    // the explosion until 10.6 and the glow until 110.
    platform::Time::time = 10.0;
    auto* shell = platform::ParticleEffect::Play(scene, "ShellExplosion", {3, 0, 1}, {1, 0, 0, 0}, 0.6f);
    auto* spark = platform::ParticleEffect::Play(scene, "HitSpark", {-2, 1, 0}, {1, 0, 0, 0}, 0.5f);
    platform::ParticleEffect::Play(scene, "WeaponFire", {0, 0, 0}, {1, 0, 0, 0}, 100.0f);
    ASSERT_TRUE(shell && spark);
    SceneReader reader;
    // Counts the particle pieces within 3 units of a point, because a burst is made of many pieces
    // spread around its place.
    const auto near = [](const WorldScene& drawn, glm::vec3 at) {
        return static_cast<int>(std::count_if(drawn.items.begin(), drawn.items.end(), [at](const DrawItem& item) {
            return item.model == Model::Particle && glm::distance(glm::vec3(item.world[3]), at) < 3.0f;
        }));
    };
    platform::Time::time = 10.2;
    WorldScene drawn;
    reader.Read({&scene}, drawn);
    const int shellPieces = near(drawn, {3, 0, 1}), sparkPieces = near(drawn, {-2, 1, 0});
    EXPECT_GT(shellPieces, sparkPieces) << "an explosion is the bigger burst";
    EXPECT_GT(sparkPieces, 0);
    EXPECT_EQ(shellPieces + sparkPieces, Count(drawn, Model::Particle)) << "nothing for the weapon's glow";

    platform::Time::time = 10.55;  // the sparks are over, the explosion is not
    WorldScene later;
    reader.Read({&scene}, later);
    EXPECT_EQ(near(later, {-2, 1, 0}), 0);
    EXPECT_GT(near(later, {3, 0, 1}), 0);
    scene.DestroyAll();
    // The clock is static; left at 10.55 it would carry over into later tests.
    platform::Time::Reset();
}

// Names need not match exactly, as "Attack 2" still gives the swing. An empty result for "Lying"
// is what lets HeroAnimation::Of turn to the parameter instead.
TEST(HeroAnimationTest, StateNamesMapToPoses) {
    EXPECT_EQ(HeroAnimation::PoseNamed("Run"), HeroPose::Run);
    EXPECT_EQ(HeroAnimation::PoseNamed("Attack 2"), HeroPose::Swing);
    EXPECT_EQ(HeroAnimation::PoseNamed("Death"), HeroPose::Death);
    EXPECT_EQ(HeroAnimation::PoseNamed("Idle"), HeroPose::Idle);
    EXPECT_FALSE(HeroAnimation::PoseNamed("Lying"));
}

}  // namespace
}  // namespace zorvic::client
