// Enemies at scale: one frame of the whole game with the hero in the start
// zone and a world of 1,000 wolves in 200 groups around it, all awake (every
// group within its range of the hero, so filled and walking, noticing and
// chasing), and 2,000 trees and stones beyond the rivers. The rest of the
// world (buildings, water, ways) is the game's own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>

#include "BenchGame.h"
#include "app/Game.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerComponent.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/Engine.h"
#include "platform/services/IClock.h"

namespace zorvic {
namespace {

using nlohmann::json;

constexpr int kGroups = 200;
constexpr int kGroupSize = 5;
constexpr int kNodes = 2000;

// A data folder of the game's own data with the world replaced: links to
// everything but the world scene, which is written here.
class StressData {
public:
    StressData() {
        dir_ = std::filesystem::temp_directory_path() / ("zorvic-enemies-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        const std::filesystem::path data(ZORVIC_DATA_DIR);
        std::filesystem::create_directories(dir_ / "scenes");
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.path().filename() == "scenes") continue;
            std::filesystem::create_symlink(entry.path(), dir_ / entry.path().filename());
        }
        for (const auto& entry : std::filesystem::directory_iterator(data / "scenes")) {
            if (entry.path().filename() == "world.json") continue;
            std::filesystem::create_symlink(entry.path(), dir_ / "scenes" / entry.path().filename());
        }
        std::ifstream in(data / "scenes/world.json");
        json world = json::parse(in);
        json kept = json::array();
        for (const json& object : world["objects"]) {
            const std::string name = object.value("name", "");
            if (name != "StartZone" && name != "Zone1" && name != "Zone2" && name != "Zone3") kept.push_back(object);
        }
        kept.push_back(Groups());
        kept.push_back(Nodes());
        world["objects"] = kept;
        std::ofstream(dir_ / "scenes/world.json") << world.dump();
    }
    ~StressData() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    // 20 x 10 groups across the start zone; each group's rectangle is 30 deep,
    // so its range (30 + 15) takes in the whole zone from the respawn pad.
    static json Groups() {
        json children = json::array();
        for (int i = 0; i < kGroups; ++i) {
            const double x = -28.5 + 3.0 * (i % 20), z = -13.5 + 3.0 * (i / 20);
            children.push_back(
                {{"template", "world/EnemySpawner"},
                 {"name", "Stress" + std::to_string(i)},
                 {"position", {x, 0, z}},
                 {"behaviours",
                  {{{"type", "EnemySpawner"},
                    {"fields",
                     {{"enemyTemplate", "enemies/Wolf"},
                      {"zoneId", 0},
                      {"spawnerSize", {2.5, 1, 30}},
                      {"amount", kGroupSize},
                      {"respawnTime", 60},
                      {"mobScale", 0.8},
                      {"inHandSettings", true},
                      // Harmless, so the hero keeps fighting for the whole run.
                      {"enemyStats",
                       {{"maxHealth", 400},
                        {"damage", 0},
                        {"attackSpeed", 1},
                        {"speed", 2.5},
                        {"aggressionRadius", 5},
                        {"aggressionAttackRadius", 8},
                        {"chasingDistance", 10},
                        {"expReward", 1}}},
                      {"lootResources", {{"Gold", 1}}}}}}}}});
        }
        return {{"name", "StressGroups"}, {"children", children}};
    }

    // Trees and stones two units apart over zones 1 and 3.
    static json Nodes() {
        json children = json::array();
        for (int i = 0; i < kNodes; ++i) {
            const int side = i % 2 == 0 ? 1 : -1;
            const int k = i / 2;
            const double x = side * (37.0 + 2.0 * (k % 20)), z = -27.0 + 2.0 * (k / 20);
            const bool tree = i % 3 != 0;
            std::ostringstream text;
            text << x << "_0_" << z;
            children.push_back({{"template", tree ? "world/Tree" : "world/Stone"},
                                {"name", (tree ? "Tree" : "Stone") + std::to_string(i)},
                                {"position", {x, 0, z}},
                                {"behaviours",
                                 {{{"type", "Resource"},
                                   {"fields",
                                    {{"positionText", text.str()},
                                     {"hardLevel", 1},
                                     {"zoneId", side > 0 ? 1 : 3},
                                     {"miningCoef", 0.1},
                                     {"baseAmount", 10.0},
                                     {"respawnTime", 150.0},
                                     {"expReward", 1.0}}}}}}});
        }
        return {{"name", "StressNodes"}, {"children", children}};
    }

    std::filesystem::path dir_;
};

// Frames of the game booted on `dataDir`, after ten seconds of play; the
// counters say how many groups and living enemies the measured frames had.
void GameFrames(benchmark::State& state, const std::filesystem::path& dataDir) {
    platform::FakeClock clock(1'767'225'600);
    auto game = bench::BootGame(dataDir, clock, state);
    if (!game) return;
    const auto frame = [&] {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    };
    // Past the loading screen; every group near the hero fills one member a frame.
    for (int i = 0; i < 60 * 10; ++i) frame();
    for (auto _ : state) frame();
    int alive = 0, groups = 0;
    auto& filter = game->GetEngine().world.GetFilter<platform::With<enemies::EnemySpawnerComponent>>();
    for (int i = 0; i < filter.Count(); ++i) {
        const enemies::EnemySpawner* spawner = filter.Get<enemies::EnemySpawnerComponent>(i).enemySpawner;
        if (!spawner || spawner->zoneId != 0) continue;
        ++groups;
        for (const platform::Entity member : spawner->spawnedEnemies) {
            const enemies::Enemy* enemy = spawner->EnemyOf(member);
            alive += enemy && !enemy->IsDead() ? 1 : 0;
        }
    }
    state.counters["groups"] = groups;
    state.counters["enemies alive"] = alive;
    state.counters["entities"] = static_cast<double>(game->GetEngine().world.EntityCount());
}

// The game's own world with the hero at the respawn pad, chopping and
// fighting the start zone's groups by itself.
void StartZoneWithItsGroupsFrame(benchmark::State& state) {
    GameFrames(state, ZORVIC_DATA_DIR);
}
BENCHMARK(StartZoneWithItsGroupsFrame)->Unit(benchmark::kMicrosecond);

void ThousandEnemiesAwakeFrame(benchmark::State& state) {
    const StressData data;
    GameFrames(state, data.Dir());
}
BENCHMARK(ThousandEnemiesAwakeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvic
