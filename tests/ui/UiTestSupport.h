// A world, a tween runner and a scene for interface tests, with frames that
// run the systems under test and then the tweens, as the game loop does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/CanvasHost.h"
#include "platform/ISystem.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Service.h"
#include "platform/Time.h"
#include "platform/TweenRunner.h"
#include "platform/World.h"

namespace zorvic::ui::testing {

class UiTest : public zorvic::testing::GameTest {
protected:
    UiTest() {
        platform::Time::Reset();
        platform::Log::ClearRecent();
        platform::Service<platform::World>::Set(&world);
        platform::Service<platform::TweenRunner>::Set(&tweens);
    }
    ~UiTest() override { platform::Time::Reset(); }

    // One frame: the systems, then the tweens.
    void Frame(float deltaTime = platform::Time::kFixedStep) {
        platform::Time::BeginFrame(deltaTime);
        scene.RunFirstFrames();
        for (platform::ISystem* system : systems) system->Update(platform::Time::deltaTime);
        tweens.Update(platform::Time::deltaTime, platform::Time::unscaledDeltaTime);
        scene.FlushDestroyed();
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

    platform::World world;
    platform::TweenRunner tweens;
    platform::Scene scene{"main"};
    std::vector<platform::ISystem*> systems;
};

}  // namespace zorvic::ui::testing
