// A small world of the real game for enemy tests: the engine with every
// feature's types, open navigation ground, trigger zones, a memory save and
// a fake clock, and the game's own templates and animators. A test writes one
// scene (the systems, the hero, its spawners and whatever else it needs),
// loads it and plays frames; a restart boots a fresh engine on the same save.
#pragma once

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/CoreRegistration.h"
#include "core/GameData.h"
#include "economy/EconomyRegistration.h"
#include "enemies/EnemiesRegistration.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyStateController.h"
#include "harvest/HarvestRegistration.h"
#include "hero/HeroRegistration.h"
#include "hero/Player.h"
#include "items/ItemConfig.h"
#include "items/ItemsRegistration.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/frame/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/triggers/TriggerWorld.h"
#include "ui/UiRegistration.h"

namespace zorvic::testing {

class EnemyWorldTest : public GameTest {
protected:
    using Json = nlohmann::json;

    EnemyWorldTest() {
        std::filesystem::create_directories(data / "scenes");
        for (const char* shared : {"templates", "animators"}) {
            std::filesystem::create_directory_symlink(std::filesystem::path(ZORVIC_DATA_DIR) / shared,
                                                      data / shared);
        }
        // The hero's template names its stats' display data too.
        std::filesystem::create_symlink(std::filesystem::path(ZORVIC_DATA_DIR) / "stats.json", data / "stats.json");
        platform::Service<platform::Random>::Set(&random);
        // The hero's inventory (and so the item drops) needs the game's item configuration.
        std::string problem;
        itemConfig = items::ItemConfig::Load(std::filesystem::path(ZORVIC_DATA_DIR) / "items.json", problem);
        if (itemConfig) platform::Service<items::ItemConfig>::Set(&*itemConfig);
    }
    ~EnemyWorldTest() override { Stop(); }

    // The systems of the game in their frame order, a camera-less main part
    // (game data, the hero, the target pointer) and the given objects. Without
    // heroPlays the hero stands still and never fights (no PlayerSystem).
    // Systems named in afterBehaviour run right after EnemyBehaviourSystem
    // (register them in registerSystems).
    static Json Scene(Json objects, platform::Vector3 hero = platform::Vector3(0), bool heroPlays = false,
                      const std::vector<std::string>& afterBehaviour = {}) {
        Json all = Json::array();
        all.push_back({{"name", "GameData"}, {"behaviours", {{{"type", "GameData"}}}}});
        Json update = Json::array();
        if (heroPlays) update.push_back({{"type", "PlayerSystem"}});
        update.push_back({{"type", "EnemySpawnSystem"}});
        update.push_back({{"type", "EnemyBehaviourSystem"}});
        for (const std::string& system : afterBehaviour) update.push_back({{"type", system}});
        update.push_back({{"type", "EnemyDestroySystem"}});
        update.push_back({{"type", "SynchronizeTransformPositionSystem"}, {"distanceToHide", 2500}});
        update.push_back({{"type", "ProcessSystem"}});
        all.push_back({{"name", "Systems"},
                       {"behaviours", {{{"type", "WorldSystems"}, {"fields", {{"update", update}}}}}}});
        all.push_back({{"template", "Hero"}, {"position", {hero.x, hero.y, hero.z}}});
        all.push_back({{"template", "TargetPointer"}});
        for (auto& object : objects) all.push_back(object);
        return Json{{"objects", all}};
    }

    // A spawner entry of the given enemy kind with its fields laid over.
    static Json Spawner(const std::string& name, const std::string& kind, platform::Vector3 at,
                        Json fields = Json::object()) {
        Json all = {{"enemyTemplate", "enemies/" + kind}, {"amount", 1}, {"respawnTime", 60},
                    {"spawnerSize", {2, 1, 2}}, {"inHandSettings", true}};
        for (auto& [key, value] : fields.items()) all[key] = value;
        return {{"template", "world/EnemySpawner"},
                {"name", name},
                {"position", {at.x, at.y, at.z}},
                {"behaviours", {{{"type", "EnemySpawner"}, {"fields", all}}}}};
    }

    // Boots the engine on the scene (again after a Stop, on the same save).
    void Start(const Json& scene) {
        Stop();
        std::ofstream(data / "scenes" / "test.json") << scene.dump(2);
        navigation = std::make_unique<platform::NavigationWorld>(
            platform::NavGrid(platform::Vector2(-64, -64), 0.5f, 256, 256));
        platform::Service<platform::NavigationWorld>::Set(navigation.get());
        platform::Service<platform::TriggerWorld>::Set(&triggers);
        engine = std::make_unique<platform::Engine>(data);
        core::RegisterCoreTypes(engine->behaviours, engine->systems);
        economy::RegisterEconomyTypes(engine->behaviours, engine->systems);
        ui::RegisterUiTypes(engine->behaviours, engine->systems);
        hero::RegisterHeroTypes(engine->behaviours, engine->systems);
        harvest::RegisterHarvestTypes(engine->behaviours, engine->systems);
        items::RegisterItemsTypes(engine->behaviours, engine->systems);
        enemies::RegisterEnemiesTypes(engine->behaviours, engine->systems);
        if (registerSystems) registerSystems(engine->systems);
        triggerStep = engine->loop.AddStep(platform::GameLoop::Phase::Triggers, [this] { triggers.Step(); });
        scene_ = engine->scenes.LoadScene(platform::SceneManager::ReferenceTo("test"));
        if (!scene_) {
            ADD_FAILURE() << (engine->scenes.Error() ? engine->scenes.Error()->what() : "not loaded");
            throw std::runtime_error("scene did not load");
        }
        engine->scenes.SetActiveScene(scene_);
    }

    void Stop() {
        triggerStep.Reset();
        engine.reset();
        platform::Service<platform::NavigationWorld>::Unset(navigation.get());
        navigation.reset();
    }

    // Frames of 1/60 s; the fake wall clock moves with them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine->Frame(platform::Time::kFixedStep);
            clock.Advance(platform::Time::kFixedStep);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    hero::Player& Hero() { return platform::Service<hero::Player>::Get(); }
    core::GameData& Data() { return platform::Service<core::GameData>::Get(); }
    enemies::EnemySpawner& SpawnerNamed(const std::string& name) {
        platform::SceneObject* object = scene_->Find(name);
        if (!object || !object->GetBehaviour<enemies::EnemySpawner>())
            throw std::runtime_error("no spawner " + name);
        return *object->GetBehaviour<enemies::EnemySpawner>();
    }
    std::vector<enemies::Enemy*> Members(const std::string& spawner) {
        enemies::EnemySpawner& group = SpawnerNamed(spawner);
        std::vector<enemies::Enemy*> members;
        for (const platform::Entity entity : group.spawnedEnemies) members.push_back(group.EnemyOf(entity));
        return members;
    }
    enemies::Enemy& First(const std::string& spawner) {
        auto members = Members(spawner);
        if (members.empty() || !members.front()) throw std::runtime_error(spawner + " has no members");
        return *members.front();
    }
    static enemies::StateType StateOf(const enemies::Enemy& enemy) {
        return enemy.stateController->CurrentState();
    }
    // Puts the hero somewhere at once (its agent too).
    void PlaceHero(platform::Vector3 at) { Hero().GetTransform().SetPosition(at); }

    TempDir dir;
    std::filesystem::path data = dir.path() / "data";
    platform::Random random{11};
    std::optional<items::ItemConfig> itemConfig;
    platform::TriggerWorld triggers;
    std::unique_ptr<platform::NavigationWorld> navigation;
    std::unique_ptr<platform::Engine> engine;
    std::function<void(platform::SystemRegistry&)> registerSystems;
    platform::Subscription triggerStep;

private:
    platform::Scene* scene_ = nullptr;
};

}  // namespace zorvic::testing
