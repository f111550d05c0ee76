// The save's hot paths: a SavableFloat write and a cached read against the SQLite
// store, one Flush() of many changed keys next to committing each on its own,
// and an hour of play's flushes at two cadences.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Savable.h"
#include "platform/base/Service.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace {

using zorvic::platform::SqliteKeyValueStore;

// A fresh save in its own folder under the system's temporary folder (a real
// disk here, so commits pay for their fsync as a player's would).
class BenchSave {
public:
    BenchSave() {
        static int count = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("zorvic-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::create_directories(dir_);
        store = SqliteKeyValueStore::Open(dir_ / "save.db");
        zorvic::platform::Service<zorvic::platform::IKeyValueStore>::Set(store.get());
    }
    ~BenchSave() {
        zorvic::platform::ServiceRegistry::ResetAll();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::unique_ptr<SqliteKeyValueStore> store;

private:
    std::filesystem::path dir_;
};

void SavableFloatWrite(benchmark::State& state) {
    BenchSave save;
    zorvic::core::SavableFloat gold("Gold");
    gold.OnValueChanged.Add([] {});  // a wallet amount always has a listener
    float amount = 1234.5f;
    for (auto _ : state) {
        gold.SetValue(amount);
        amount += 0.75f;
    }
}
BENCHMARK(SavableFloatWrite);

void SavableFloatCachedRead(benchmark::State& state) {
    BenchSave save;
    zorvic::core::SavableFloat gold("Gold");
    gold.SetValue(1234.5f);
    benchmark::DoNotOptimize(gold.Value());  // loads once
    for (auto _ : state) benchmark::DoNotOptimize(gold.Value());
}
BENCHMARK(SavableFloatCachedRead);

// Changes `keys` entries, half integers and half texts, the way a session of play does.
void ChangeKeys(SqliteKeyValueStore& store, const std::vector<std::string>& keys, int round) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i % 2 == 0) {
            store.SetInt(keys[i], round + static_cast<int>(i));
        } else {
            store.SetString(keys[i], std::to_string(round * 1.5 + static_cast<double>(i)));
        }
    }
}

std::vector<std::string> MakeKeys(std::size_t count) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back("(12.5, 0, " + std::to_string(i) + ")_amount");
    return keys;
}

template <bool batched>
void Commit(benchmark::State& state) {
    BenchSave save;
    const auto keys = MakeKeys(static_cast<std::size_t>(state.range(0)));
    ChangeKeys(*save.store, keys, 0);
    save.store->Flush();  // the keys exist; each round updates them
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeKeys(*save.store, keys, round++);
        state.ResumeTiming();
        if constexpr (batched) {
            save.store->Flush();
        } else {
            save.store->FlushEachSeparately();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Seconds per write (shown with an SI prefix: "u" is microseconds).
    state.counters["per_write"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FlushBatched(benchmark::State& state) {
    Commit<true>(state);
}
void FlushEachWriteSeparately(benchmark::State& state) {
    Commit<false>(state);
}
BENCHMARK(FlushBatched)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each commit waits for the disk, so fewer writes keep the run short; the
// figure to compare is the time per write.
BENCHMARK(FlushEachWriteSeparately)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// An hour of play as the save sees it: every second the mines' clocks and
// stocks, the wallet and the play time change, and the game flushes every
// `interval` seconds. The time is what the disk costs per hour of play.
void HourOfPlay(benchmark::State& state) {
    BenchSave save;
    const int interval = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (const char* mine : {"Gold", "Wood", "Stone", "Silver", "Bronze"}) {
        keys.push_back(std::string(mine) + " MinelastRefresh");
        keys.push_back(std::string(mine) + " MineminedResources");
        keys.push_back(mine);
    }
    keys.push_back("playTime");
    keys.push_back("player_current_health");
    int second = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i, ++second) {
            ChangeKeys(*save.store, keys, second);
            if ((i + 1) % interval == 0) save.store->Flush();
        }
    }
    state.counters["flushes_per_hour"] = 3600.0 / interval;
}
BENCHMARK(HourOfPlay)->Arg(1)->Arg(10)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
