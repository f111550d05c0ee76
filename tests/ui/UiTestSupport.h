// The whole engine for interface tests, over a temporary data folder that
// holds the game's own templates and an empty scene to build in. Frames run
// the systems under test, then the tweens, as the game loop does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreEngineTest.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/UiRegistration.h"

namespace zorvic::ui::testing {

class UiTest : public zorvic::testing::CoreEngineTest {
protected:
    UiTest() { platform::Log::ClearRecent(); }

    bool Prepare() {
        std::filesystem::copy(
            std::filesystem::path(ZORVIC_DATA_DIR) / "templates", data / "templates",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        Write("scenes/ui.json", R"({"objects": []})");
        RegisterUiTypes(engine->behaviours, engine->systems);
        return true;
    }

    // One frame: first frames, the systems under test, the tweens, then what was destroyed goes.
    void Frame(float deltaTime = platform::Time::kFixedStep) {
        platform::Time::BeginFrame(deltaTime);
        engine->scenes.RunFirstFrames();
        for (platform::ISystem* system : systems) system->Update(platform::Time::deltaTime);
        tweens.Update(platform::Time::deltaTime, platform::Time::unscaledDeltaTime);
        engine->scenes.FlushDestroyed();
    }
    void RunFor(float seconds, float step = platform::Time::kFixedStep) {
        for (float t = 0; t < seconds - 1e-4f; t += step) Frame(step);
    }

    // A pending object holding a canvas; the caller adds behaviours and completes it.
    platform::SceneObject& PendingWithCanvas(const std::string& name,
                                             std::unique_ptr<platform::Canvas> canvas) {
        platform::SceneObject& object = scene.CreatePending(name);
        object.AddBehaviour<platform::CanvasHost>(std::move(canvas));
        return object;
    }

    bool HasWarning(const std::string& part) const {
        for (const auto& line : platform::Log::Recent()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    bool prepared_ = Prepare();
    platform::World& world = engine->world;
    platform::TweenRunner& tweens = engine->tweens;
    platform::Scene& scene = LoadNow("ui");
    std::vector<platform::ISystem*> systems;
};

}  // namespace zorvic::ui::testing
