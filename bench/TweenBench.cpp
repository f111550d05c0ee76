// The per-frame cost of the engine passes: a thousand running tweens, and the
// trigger evaluation of a hundred zones against fifty colliders.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/base/Service.h"
#include "platform/scene/Scene.h"
#include "platform/triggers/TriggerWorld.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/tween/TransformTweens.h"

// Counts heap allocations so the frame benchmarks can show they make none.
// (GCC takes the malloc/free pair below for a mismatch once it inlines them.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace zorvic::platform {
namespace {

// Allocations per iteration of the timed loop.
template <class F>
void Measure(benchmark::State& state, F&& frame) {
    frame();  // warm up: first plays read start values
    const long long before = allocations.load();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        frames ? static_cast<double>(allocations.load() - before) / static_cast<double>(frames) : 0;
}

void BM_TweenRunnerFrame(benchmark::State& state) {
    Scene scene{"bench"};
    TweenRunner runner;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("o");
        if (i % 2 == 0) {
            DoMove(runner, object.transform, {1, 2, 3}, 2).SetLoops(-1, LoopType::Yoyo);
        } else {
            Sequence seq = runner.CreateSequence();
            seq.Append(DoScale(runner, object.transform, 2, 0.5f))
                .Join(DoLocalRotate(runner, object.transform, {0, 90, 0}, 1));
            seq.SetLoops(-1);
        }
    }
    Measure(state, [&] { runner.Update(1.0f / 60, 1.0f / 60); });
}
BENCHMARK(BM_TweenRunnerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TriggerWorldStep(benchmark::State& state) {
    ServiceRegistry::ResetAll();
    TriggerWorld world;
    Service<TriggerWorld>::Set(&world);
    Scene scene{"bench"};
    for (int i = 0; i < 100; ++i) {
        SceneObject& object = scene.CreateObject("zone");
        object.transform.SetPosition({static_cast<float>(i % 10) * 8, 0, static_cast<float>(i / 10) * 8});
        auto& zone = object.AddBehaviour<TriggerZone>();
        zone.radius = 2;
        if (i % 2) zone.shape = TriggerZone::Shape::Box;
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = scene.CreateObject("body");
        object.tag = i == 0 ? "Player" : "Enemy";
        object.transform.SetPosition({static_cast<float>(i) * 1.5f, 0, static_cast<float>(i % 7) * 9});
        object.AddBehaviour<TriggerCollider>();
    }
    Measure(state, [&] { world.Step(); });
    ServiceRegistry::ResetAll();
}
BENCHMARK(BM_TriggerWorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic::platform
