// The buildings' share of a frame, and a start after a long time away.
//
// BuildingsFrame/N plays whole game frames on a world scene of N buildings
// (N = 70: 50 buildings of every other kind, half of them built, and 20 built
// mines producing); N = 0 is the same game on an empty world, so the
// difference of the two is what the buildings cost a frame (their systems,
// zones, markers, labels, the mines' clock).
//
// MinesCatchUp: 20 built mines whose clock stands 30 days back, as on the first
// frame after a start, caught up by the system that runs them every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "BenchGame.h"
#include "app/Game.h"
#include "buildings/ABuilding.h"
#include "buildings/BuildingComponent.h"
#include "buildings/Mine.h"
#include "core/DiffProcessSystem.h"
#include "economy/ResourcesData.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/Engine.h"
#include "platform/services/IClock.h"

namespace zorvic {
namespace {

using nlohmann::json;

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01T00:00:00Z
constexpr int kMines = 20;
constexpr int kOthers = 50;

// A data folder of its own: the game's templates and start and main scenes,
// with a world scene written here. Removed with the object.
class BenchData {
public:
    explicit BenchData(const std::vector<json>& objects) {
        root_ = std::filesystem::temp_directory_path() /
                ("zorvic-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        const std::filesystem::path real = ZORVIC_DATA_DIR;
        std::filesystem::create_directories(root_ / "scenes");
        for (const char* shared : {"templates", "animators", "stats.json"})
            std::filesystem::create_symlink(real / shared, root_ / shared);
        for (const char* scene : {"start.json", "main.json"})
            std::filesystem::copy_file(real / "scenes" / scene, root_ / "scenes" / scene);
        std::ofstream(root_ / "scenes" / "ladderDungeon.json") << R"({"objects": []})";
        json scene = {{"objects", objects}};
        std::ofstream(root_ / "scenes" / "world.json") << scene.dump();
    }
    ~BenchData() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;
    const std::filesystem::path& Path() const { return root_; }

private:
    static inline int count_ = 0;
    std::filesystem::path root_;
};

json Entry(const std::string& templateName, const std::string& name, float x, float z) {
    return {{"template", "buildings/" + templateName},
            {"name", name},
            {"position", {x, 0, z}},
            {"behaviours", {{{"type", templateName.ends_with("Mine")       ? "Mine"
                                      : templateName == "MergeHouse"       ? "Merge"
                                      : templateName == "ChestHouse"       ? "ChestBuilding"
                                      : templateName == "House"            ? "OpenWindowHouse"
                                                                           : templateName},
                             {"fields", {{"buildingData", {{"name", name}}}, {"handCost", {{"Wood", 10}}}}}}}}};
}

// 20 mines of the five kinds and 50 others on a grid 9 m apart, away from
// where the hero stands.
std::vector<json> Town(int buildings) {
    static const char* const kMineKinds[] = {"WoodMine", "StoneMine", "GoldMine", "SilverMine", "BronzeMine"};
    static const char* const kOtherKinds[] = {"Campfire", "House", "MergeHouse", "ChestHouse", "Bridge"};
    std::vector<json> town;
    for (int i = 0; i < buildings; ++i) {
        const float x = 12.0f + 9.0f * static_cast<float>(i % 10);
        const float z = -30.0f + 9.0f * static_cast<float>(i / 10);
        if (i < kMines)
            town.push_back(Entry(kMineKinds[i % 5], "Mine " + std::to_string(i), x, z));
        else if (i == kMines)
            town.push_back(Entry("TrainingBase", "Training Base", x, z));
        else
            town.push_back(Entry(kOtherKinds[i % 5], "Building " + std::to_string(i), x, z));
    }
    return town;
}

std::vector<buildings::ABuilding*> Buildings(app::Game& game) {
    std::vector<buildings::ABuilding*> all;
    auto& filter = game.GetEngine().world.GetFilter<platform::With<buildings::BuildingComponent>>();
    for (int i = 0; i < filter.Count(); ++i) all.push_back(filter.Get<buildings::BuildingComponent>(i).building);
    return all;
}

// Boots the game and plays until the world and its buildings are up; nothing
// (the benchmark skipped) when it does not come up.
std::unique_ptr<app::Game> Boot(const BenchData& data, platform::FakeClock& clock, int buildings,
                                benchmark::State& state) {
    auto game = bench::BootGame(data.Path(), clock, state);
    if (!game) return nullptr;
    for (int i = 0; i < 1200; ++i) {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
        if (game->Error()) {
            state.SkipWithError(game->Error()->what());
            return nullptr;
        }
        if (platform::Service<hero::Player>::Find() &&
            static_cast<int>(Buildings(*game).size()) == buildings && i > 120)
            return game;
    }
    state.SkipWithError("the world did not come up");
    return nullptr;
}

// Every mine and every other building but one in two, built as a player
// would build them.
void BuildTown(app::Game& game) {
    economy::ResourcesData& wallet = platform::Service<hero::Player>::Get().resourcesData;
    int other = 0;
    for (buildings::ABuilding* building : Buildings(game)) {
        const bool mine = dynamic_cast<buildings::Mine*>(building) != nullptr;
        if (!mine && other++ % 2 == 1) continue;
        wallet.GetResource(economy::ResourceType::Wood).SetValue(1e6f);
        building->TryUpgrade();
    }
}

void BuildingsFrame(benchmark::State& state) {
    const int buildings = static_cast<int>(state.range(0));
    BenchData data(Town(buildings));
    platform::FakeClock clock(kStart);
    auto game = Boot(data, clock, buildings, state);
    if (!game) return;
    BuildTown(*game);
    const auto frame = [&] {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    };
    // Past the built buildings' first frames and a few seconds of production.
    for (int i = 0; i < 600; ++i) frame();
    for (auto _ : state) frame();
    state.counters["buildings"] = static_cast<double>(Buildings(*game).size());
}
BENCHMARK(BuildingsFrame)->Arg(0)->Arg(kMines + kOthers)->Unit(benchmark::kMicrosecond);

void MinesCatchUp(benchmark::State& state) {
    BenchData data(Town(kMines));
    platform::FakeClock clock(kStart);
    auto game = Boot(data, clock, kMines, state);
    if (!game) return;
    BuildTown(*game);
    for (int i = 0; i < 60; ++i) {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    }
    std::vector<buildings::Mine*> mines;
    for (buildings::ABuilding* building : Buildings(*game)) {
        if (auto* mine = dynamic_cast<buildings::Mine*>(building)) mines.push_back(mine);
    }
    // The system as the frame runs it, alone.
    core::DiffProcessSystem system;
    system.Start(game->GetEngine().world);
    constexpr std::int64_t kAway = 30LL * 24 * 3600;
    for (auto _ : state) {
        state.PauseTiming();
        const std::int64_t now = clock.UtcSeconds();
        for (buildings::Mine* mine : mines) {
            mine->Collect();
            mine->lastRefresh.SetValue(now - kAway);
        }
        state.ResumeTiming();
        system.Update(platform::Time::kFixedStep);
    }
    int full = 0;
    for (buildings::Mine* mine : mines) full += mine->isFull ? 1 : 0;
    state.counters["mines"] = static_cast<double>(mines.size());
    state.counters["full after"] = full;
}
BENCHMARK(MinesCatchUp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic
