// A small world for hero and node tests: a memory save, a fake clock, the
// default entity world, a seeded Random, the run-wide counters, one scene,
// and helpers that make the hero, trees, stones and test-double enemies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "combat/AttackTargetComponent.h"
#include "combat/EnemyTargetMarker.h"
#include "combat/IBuffable.h"
#include "combat/IDamagable.h"
#include "core/GameData.h"
#include "harvest/Resource.h"
#include "harvest/ResourceProvider.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/Systems.h"
#include "platform/ecs/World.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Random.h"
#include "platform/widgets/CanvasRegistry.h"
#include "ui/SpawnFloatingNumberComponent.h"

namespace zorvic::testing {

// An enemy stand-in: takes hits and records them.
class FakeEnemy : public platform::Behaviour, public combat::IDamagable {
public:
    // Adds to both lists at once, so hits[i] and types[i] describe the same blow. No health is
    // kept, so the enemy never dies by itself.
    void ApplyDamage(float damage, combat::DamageType type) override {
        hits.push_back(damage);
        types.push_back(type);
    }
    std::vector<float> hits;
    std::vector<combat::DamageType> types;
};

// A plain copy of one request, which stays valid after TakeFloatingNumbers has destroyed the
// entity it came from.
struct FloatingRequest {
    std::string text;
    platform::Vector3 position;
    platform::Color color;
    float size;
    float timeAlive;
};

// Each test gets a fresh fixture, and with it a new world, save data and scene. The services point
// at these members, so anything that looks them up must not outlive the fixture.
class HeroTest : public GameTest {
protected:
    HeroTest() {
        // Time is static and shared by all tests, so it is reset here and again in the destructor.
        platform::Time::Reset();
        platform::Service<platform::World>::Set(&world);
        platform::Service<platform::Random>::Set(&random);
        platform::Service<platform::CanvasRegistry>::Set(&canvases);
        platform::Service<core::GameData>::Set(&gameData);
    }
    ~HeroTest() override { platform::Time::Reset(); }

    // The object stays pending while the position, the Player and setUp's additions go in, and
    // only then is its creation completed. Extra behaviours and field values therefore belong in
    // setUp, where the creation hooks can still see them.
    hero::Player& MakeHero(platform::Vector3 position = platform::Vector3{0},
                           std::function<void(hero::Player&)> setUp = {}) {
        platform::SceneObject& object = scene.CreatePending("Hero");
        object.transform.SetPosition(position);
        auto& player = object.AddBehaviour<hero::Player>();
        if (setUp) setUp(player);
        scene.CompleteCreation(object);
        return player;
    }

    // Works like MakeHero, but setUp runs after the defaults, so it can override them, and before
    // the provider is added. The attack target comes last and carries no enemy marker, which is
    // what sets a node apart from an enemy.
    harvest::Resource& MakeNode(economy::ResourceType type, platform::Vector3 position,
                                std::function<void(harvest::Resource&)> setUp = {}) {
        platform::SceneObject& object =
            scene.CreatePending(type == economy::ResourceType::Wood ? "Tree" : "Stone");
        object.transform.SetPosition(position);
        auto& node = object.AddBehaviour<harvest::Resource>();
        node.type = type;
        node.baseAmount = 10;
        node.miningCoef = 10.0f / 60;
        node.respawnTime = 150;
        // The counter keeps the texts of one test's nodes distinct: "0_node", "1_node" and so on.
        node.positionText = std::to_string(nodeCount_++) + "_node";
        if (setUp) setUp(node);
        object.AddBehaviour<harvest::ResourceProvider>();
        scene.CompleteCreation(object);
        AddAttackTarget(object, node, nullptr);
        return node;
    }

    // The marker added at the end makes the target an enemy, to which the hero applies the lock
    // radius instead of the attack radius.
    FakeEnemy& MakeEnemy(platform::Vector3 position) {
        platform::SceneObject& object = scene.CreateObject("Enemy");
        object.transform.SetPosition(position);
        auto& enemy = object.AddBehaviour<FakeEnemy>();
        const platform::Entity entity = AddAttackTarget(object, enemy, nullptr);
        world.Set<combat::EnemyTargetMarker>(entity);
        return enemy;
    }

    // Uses the object's entity if it has one and creates it otherwise. The component keeps plain
    // pointers to the object, its transform and the target, so all of them must live as long as
    // the component is used; position is filled in once, here.
    platform::Entity AddAttackTarget(platform::SceneObject& object, combat::IDamagable& target,
                                     combat::IBuffable* buffable) {
        const platform::Entity entity = object.GetOrCreateEntity();
        combat::AttackTargetComponent component;
        component.sceneObject = &object;
        component.transform = &object.transform;
        component.buffable = buffable;
        component.target = &target;
        component.position = object.transform.Position();
        world.Set<combat::AttackTargetComponent>(entity, component);
        return entity;
    }

    // A template of the data folder built into the scene, its hooks run.
    platform::SceneObject& BuildTemplate(platform::TemplateLibrary& templates,
                                         platform::BehaviourRegistry& behaviours, const std::string& name) {
        platform::ObjectBuilder builder(scene, templates, behaviours, "");
        platform::SceneObject& root = builder.BuildTemplate(name, nullptr);
        // References between behaviours are resolved before the creation is completed, so the
        // hooks find them set.
        builder.ResolveReferences();
        scene.CompleteCreation(root);
        return root;
    }

    // One headless frame: time and clock move on, first frames run, then the systems.
    void Frames(int count) {
        // The order matters: time moves first so that everything in the frame sees the new delta,
        // and Start precedes Update so that a system added since the last frame can be started
        // before it is updated.
        for (int i = 0; i < count; ++i) {
            platform::Time::BeginFrame(platform::Time::kFixedStep);
            clock.Advance(platform::Time::kFixedStep);
            scene.RunFirstFrames();
            systems.Start();
            systems.Update(platform::Time::deltaTime);
            systems.LateUpdate(platform::Time::deltaTime);
        }
    }

    // Every floating-number request made so far, taken out of the world.
    std::vector<FloatingRequest> TakeFloatingNumbers() {
        std::vector<FloatingRequest> found;
        auto& requests = world.GetFilter<platform::With<ui::SpawnFloatingNumberComponent>>();
        for (int i = 0; i < requests.Count(); ++i) {
            const auto& r = requests.Get<ui::SpawnFloatingNumberComponent>(i);
            // Copied out before the entities are destroyed below. That loop takes index 0 until
            // the filter is empty, because each destruction shrinks the filter and a rising index
            // would skip entries.
            found.push_back({r.text, r.position, r.color, r.size, r.timeAlive});
        }
        while (!requests.IsEmpty()) world.DestroyEntity(requests.GetEntity(0));
        return found;
    }

    platform::World world;
    // The fixed seed gives each test the same random sequence on every run.
    platform::Random random{7};
    platform::CanvasRegistry canvases;
    core::GameData gameData;
    // Refers to the world, so it is declared after it and destroyed before it.
    platform::Systems systems{world};
    platform::Scene scene{"test"};  // goes before the world

private:
    int nodeCount_ = 0;
};

}  // namespace zorvic::testing
