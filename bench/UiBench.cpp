// The interface's per-frame cost: floating numbers at a steady one request
// every N frames (1: about 84 in the air; 30: about 3), two hundred health bars ticking while one of them is
// hit every frame, and a window toggled by a request every frame (each frame runs its tweens).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/CoreRegistration.h"
#include "platform/base/Time.h"
#include "platform/frame/Engine.h"
#include "ui/FloatingNumbersSystem.h"
#include "ui/HPBarAPI.h"
#include "ui/OpenWindowComponent.h"
#include "ui/SpawnFloatingNumberComponent.h"
#include "ui/UiRegistration.h"
#include "ui/WindowSystem.h"

namespace zorvic::ui {
namespace {

// The engine over a scratch data folder holding the game's templates and an empty scene.
class UiBenchWorld {
public:
    UiBenchWorld()
        : dir_(std::filesystem::temp_directory_path() / ("zorvic-uibench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::copy(std::filesystem::path(ZORVIC_DATA_DIR) / "templates", dir_ / "templates",
                              std::filesystem::copy_options::recursive);
        std::ofstream(dir_ / "scenes" / "ui.json") << R"({"objects": []})";
        engine = std::make_unique<platform::Engine>(dir_);
        core::RegisterCoreTypes(engine->behaviours, engine->systems);
        RegisterUiTypes(engine->behaviours, engine->systems);
        engine->scenes.LoadScene(platform::SceneManager::ReferenceTo("ui"));
    }
    ~UiBenchWorld() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A frame of the given system and the tweens.
    void Frame(platform::ISystem& system) {
        platform::Time::BeginFrame(platform::Time::kFixedStep);
        system.Update(platform::Time::deltaTime);
        engine->tweens.Update(platform::Time::deltaTime, platform::Time::unscaledDeltaTime);
    }

    std::unique_ptr<platform::Engine> engine;

private:
    std::filesystem::path dir_;
};

void BM_FloatingNumbersFrame(benchmark::State& state) {
    UiBenchWorld bench;
    platform::World& world = bench.engine->world;
    FloatingNumbersSystem system;
    system.Start(world);
    const auto request = [&] {
        world.Set<SpawnFloatingNumberComponent>(
            world.NewEntity(),
            SpawnFloatingNumberComponent{"128", platform::Vector3(0), platform::Color{}, 2.8f, 0});
    };
    const auto every = static_cast<int>(state.range(0));
    int frame = 0;
    const auto step = [&] {
        if (frame++ % every == 0) request();
        bench.Frame(system);
    };
    for (int i = 0; i < 300; ++i) step();  // the pool at its steady size
    for (auto _ : state) step();
}
BENCHMARK(BM_FloatingNumbersFrame)->Arg(1)->Arg(30);

void BM_HealthBarsProcess(benchmark::State& state) {
    UiBenchWorld bench;
    std::vector<HPBarAPI*> bars;
    for (int i = 0; i < 200; ++i)
        bars.push_back(bench.engine->scenes.Instantiate("ui/HPBar").GetBehaviour<HPBarAPI>());
    std::size_t next = 0;
    float fraction = 1;
    for (auto _ : state) {
        fraction = fraction < 0.1f ? 1.0f : fraction - 0.05f;
        bars[next]->UpdateValue(fraction, false);
        next = (next + 1) % bars.size();
        for (HPBarAPI* bar : bars) bar->Process(platform::Time::kFixedStep);
    }
}
BENCHMARK(BM_HealthBarsProcess);

void BM_WindowToggleFrame(benchmark::State& state) {
    UiBenchWorld bench;
    platform::World& world = bench.engine->world;
    bench.engine->scenes.Instantiate("ui/RespawnWindow");
    WindowSystem system;
    system.Start(world);
    for (auto _ : state) {
        world.Set<OpenWindowComponent>(
            world.NewEntity(),
            OpenWindowComponent{WindowType::Respawn, WindowButtonType::Both, WindowMode::Single});
        bench.Frame(system);
    }
}
BENCHMARK(BM_WindowToggleFrame);

}  // namespace
}  // namespace zorvic::ui
