// The inventory's save text of 500 items written and read back (the load runs
// every piece through the reader and Init), and the item drop decision of one
// kill across the four drop streams.
#include <benchmark/benchmark.h>

#include <string>

#include "items/Inventory.h"
#include "items/ItemConfig.h"
#include "items/ItemGenerator.h"
#include "items/ItemText.h"
#include "platform/base/Service.h"
#include "platform/services/IClock.h"
#include "platform/services/Random.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using namespace zorvic;

// Loaded on the first call and kept until the program exits, so the items and inventories given
// this reference can't outlive it.
const items::ItemConfig& Config() {
    static const items::ItemConfig config = [] {
        std::string error;
        return *items::ItemConfig::Load(std::filesystem::path(ZORVIC_DATA_DIR) / "items.json", error);
    }();
    return config;
}

// An inventory of 500 items over an in-memory store, built anew for each benchmark run and outside
// its timed loop.
struct BenchInventory {
    BenchInventory() {
        // Must precede the inventory's work: Save() and OnStart() reach this store through the
        // registry.
        platform::Service<platform::IKeyValueStore>::Set(&store);
        inventory = std::make_unique<items::Inventory>(Config(), clock, random);
        inventory->OnStart();
        // Four hundred equipment pieces of every rarity and a hundred tools; Add
        // would save each time, so they go into the list directly.
        for (int i = 0; i < 400; ++i) {
            // Rarity cycles through 0 to 6 and level through 1 to 9, so the two drift apart and
            // the pieces mix both.
            auto item = items::ItemGenerator::RandomEquipable(static_cast<items::Rarity>(i % 7), random);
            item->level = 1 + i % 9;
            // Init comes after the level is set and before the move, which leaves item empty.
            item->Init(Config(), &inventory->hero);
            inventory->eItems.push_back(std::move(item));
        }
        for (int i = 0; i < 100; ++i) {
            auto tool = std::make_unique<items::Tool>();
            tool->configType = i % 2 ? items::ItemConfigType::Hatchet : items::ItemConfigType::PickAxe;
            // Kinds alternate while tiers run 1 to 15, so any 30 tools in a row cover both kinds
            // at every tier.
            tool->tier = 1 + i % 15;
            tool->level = 1;
            tool->goalsAchieved = 12.5f * static_cast<float>(i);
            tool->wrappers = {{stats::StatType::WoodDamage, stats::StatModType::Flat, std::nullopt, 20},
                              {stats::StatType::Attack, stats::StatModType::Flat, std::nullopt, 3}};
            tool->Init(Config(), &inventory->hero);
            inventory->tools.push_back(std::move(tool));
        }
    }
    ~BenchInventory() { platform::ServiceRegistry::ResetAll(); }

    platform::MemoryKeyValueStore store;
    platform::FakeClock clock{1'767'225'600};
    platform::Random random{3};
    // Declared last so that it is destroyed first, while the clock and random it was given still
    // exist.
    std::unique_ptr<items::Inventory> inventory;
};

void BM_InventorySave500(benchmark::State& state) {
    BenchInventory bench;
    for (auto _ : state) bench.inventory->Save();
    benchmark::DoNotOptimize(bench.store.GetString(items::Inventory::EQUIPABLES, "").size());
}
BENCHMARK(BM_InventorySave500)->Unit(benchmark::kMicrosecond);

void BM_InventoryLoad500(benchmark::State& state) {
    BenchInventory bench;
    // Gives OnStart() something to read; without it the store would hold none of the 500 items.
    bench.inventory->Save();
    for (auto _ : state) {
        bench.inventory->OnStart();
        benchmark::DoNotOptimize(bench.inventory->eItems.data());
    }
    // Also catches a load that appends instead of replacing, since the total would then pass 500
    // after repeated loads.
    if (bench.inventory->eItems.size() + bench.inventory->tools.size() != 500) state.SkipWithError("lost items");
}
BENCHMARK(BM_InventoryLoad500)->Unit(benchmark::kMicrosecond);

// The texts alone, without Init: what the reader costs.
void BM_ItemTextParse500(benchmark::State& state) {
    BenchInventory bench;
    bench.inventory->Save();
    // Copies that outlive the loop, because the string views below point into them.
    const std::string equipables = bench.store.GetString(items::Inventory::EQUIPABLES, "");
    const std::string tools = bench.store.GetString(items::Inventory::TOOLS, "");
    for (auto _ : state) {
        for (const std::string* text : {&equipables, &tools}) {
            std::string_view rest = *text;
            // Pieces are separated by '/'. For "a/b" the first pass parses "a" and leaves "b"; the
            // second finds no separator, parses the rest and ends. A trailing '/' leaves an empty
            // rest, so no empty piece is parsed.
            while (!rest.empty()) {
                const std::size_t end = rest.find('/');
                std::string error;
                benchmark::DoNotOptimize(items::ItemText::Parse(rest.substr(0, end), error));
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            }
        }
    }
}
BENCHMARK(BM_ItemTextParse500)->Unit(benchmark::kMicrosecond);

void BM_KillDropDecision(benchmark::State& state) {
    BenchInventory bench;
    float hp = 150;
    for (auto _ : state) {
        int drops = 0;
        // Every stream is asked on each kill, so one kill can count up to one drop per stream.
        for (const auto& stream : bench.inventory->listDrops) drops += stream->TestDropOnKill(hp, 1.05f) ? 1 : 0;
        benchmark::DoNotOptimize(drops);
        // Health grows by 1% a kill from 150 and starts over once it reaches 20000, about 490
        // kills later, so the decision is timed over a range of enemies.
        hp = hp < 20000 ? hp * 1.01f : 150;
    }
}
BENCHMARK(BM_KillDropDecision);

}  // namespace
