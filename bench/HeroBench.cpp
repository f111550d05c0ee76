// One frame of the start zone: the hero system, the refill system and the
// camera over the hero and the zone's 32 trees and stones, while the hero
// chops whatever is in reach.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "combat/AttackTargetComponent.h"
#include "core/GameData.h"
#include "harvest/Resource.h"
#include "harvest/ResourceProvider.h"
#include "harvest/ResourceRefillSystem.h"
#include "hero/CameraComponent.h"
#include "hero/CameraFollowSystem.h"
#include "hero/Player.h"
#include "hero/PlayerProvider.h"
#include "hero/PlayerSystem.h"
#include "hero/TargetPointer.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/Systems.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/IClock.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "ui/SpawnFloatingNumberComponent.h"

namespace zorvic {
namespace {

using platform::Vector3;

// Owns the world, services, scene and systems behind one benchmark run. The constructor builds the
// zone and runs one frame; after that Frame() is the whole cost of a step.
struct StartZone {
    StartZone() {
        // The registry and Time are process-wide, and the benchmark library may call the function
        // several times to settle its iteration count, so each zone starts by clearing what came
        // before.
        platform::ServiceRegistry::ResetAll();
        platform::Time::Reset();
        platform::Service<platform::IKeyValueStore>::Set(&store);
        platform::Service<platform::IClock>::Set(&clock);
        platform::Service<platform::World>::Set(&world);
        platform::Service<platform::Random>::Set(&random);
        platform::Service<core::GameData>::Set(&gameData);

        scene.CreateObject("TargetPointer").AddBehaviour<hero::TargetPointer>();
        // The hero stays pending until the provider's radii are set; CompleteCreation then
        // finishes it with those values in place.
        platform::SceneObject& hero = scene.CreatePending("Hero");
        hero.AddBehaviour<hero::Player>();
        auto& provider = hero.AddBehaviour<hero::PlayerProvider>();
        provider.value.targetLockRadius = 8;
        provider.value.attackRadius = 3;
        scene.CompleteCreation(hero);

        platform::SceneObject& camera = scene.CreateObject("Camera");
        world.Set<hero::CameraComponent>(camera.GetOrCreateEntity(),
                                         hero::CameraComponent{nullptr, &camera.transform});

        for (int i = 0; i < 32; ++i) {
            // Indices 0 to 19 are trees, 20 to 31 stones.
            const bool tree = i < 20;
            platform::SceneObject& object = scene.CreatePending(tree ? "Tree" : "Stone");
            // A ring of nodes around the hero, a few within reach.
            const float angle = static_cast<float>(i) * 0.7f;
            // Radii cycle through 2, 4.5, 7 and so on up to 19.5. Around a hero at the origin,
            // only i = 0, 8, 16 and 24 (three trees, one stone) lie within the attack radius of 3,
            // and twelve nodes lie within the lock radius of 8.
            const float radius = 2.0f + static_cast<float>(i % 8) * 2.5f;
            object.transform.SetPosition(Vector3(radius * std::cos(angle), 0, radius * std::sin(angle)));
            auto& node = object.AddBehaviour<harvest::Resource>();
            node.type = tree ? economy::ResourceType::Wood : economy::ResourceType::Stone;
            // The float literal matters: 10 / 60 in integers would be 0.
            node.miningCoef = 10.0f / 60;
            node.positionText = "bench" + std::to_string(i);
            object.AddBehaviour<harvest::ResourceProvider>();
            scene.CompleteCreation(object);
            combat::AttackTargetComponent target;
            // These pointers lead into an object the scene owns, so the component is only good
            // while that object lives.
            target.sceneObject = &object;
            target.transform = &object.transform;
            target.target = &node;
            target.position = object.transform.Position();
            world.Set<combat::AttackTargetComponent>(object.GetEntity(), target);
        }
        systems.AddUpdate(std::make_unique<hero::PlayerSystem>());
        systems.AddUpdate(std::make_unique<harvest::ResourceRefillSystem>());
        systems.AddLateUpdate(std::make_unique<hero::CameraFollowSystem>());
        // Start and first-frame work happens here, outside the timed loop.
        Frame();
    }
    ~StartZone() {
        // Runs before the members are destroyed, so the registry never holds pointers to dead
        // services.
        platform::ServiceRegistry::ResetAll();
        platform::Time::Reset();
    }

    // Time goes first because both updates read deltaTime. The requests are destroyed at the end,
    // or they would pile up from frame to frame; index 0 is taken each time because the filter
    // shrinks as entities go.
    void Frame() {
        platform::Time::BeginFrame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
        scene.RunFirstFrames();
        systems.Start();
        systems.Update(platform::Time::deltaTime);
        systems.LateUpdate(platform::Time::deltaTime);
        // What the floating-numbers system would consume.
        auto& requests = world.GetFilter<platform::With<ui::SpawnFloatingNumberComponent>>();
        while (!requests.IsEmpty()) world.DestroyEntity(requests.GetEntity(0));
    }

    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{1'700'000'000};
    platform::World world;
    platform::Random random{1};
    core::GameData gameData;
    // Built on world, so it must be declared after it.
    platform::Systems systems{world};
    platform::Scene scene{"world"};
};

void StartZoneFrame(benchmark::State& state) {
    StartZone zone;
    for (auto _ : state) zone.Frame();
    // Totals for the whole run, including the constructor's frame, so they grow with the iteration
    // count.
    state.counters["trees chopped"] = static_cast<double>(zone.gameData.choppedTrees.Value());
    state.counters["stones chopped"] = static_cast<double>(zone.gameData.choppedStones.Value());
}
BENCHMARK(StartZoneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic
