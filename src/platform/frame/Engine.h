// Engine: the engine services of one run, made together, registered in the
// service registry, and torn down in an order that lets every object's destroy
// hooks still reach them: the scenes go first, the world last.
//
// Each frame's animation phase steps the navigation agents (of the
// NavigationWorld service, when one is set: its grid comes with the game's
// data) and then the animators.
//
// The game's composition root builds on it; tests of game code use it alone.
#pragma once

#include <filesystem>

#include "platform/animation/AnimatorWorld.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/Application.h"
#include "platform/frame/GameLoop.h"
#include "platform/routines/Routines.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/CanvasRegistry.h"

namespace zorvic::platform {

class Engine {
public:
    // Scenes and templates come from dataDir; the engine's own behaviour
    // types are registered. Time starts again from zero.
    explicit Engine(std::filesystem::path dataDir);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void Frame(float unscaledDeltaTime = Time::kFixedStep) { loop.Frame(unscaledDeltaTime); }

    World world;
    BehaviourRegistry behaviours;
    SystemRegistry systems;
    Routines routines;
    TweenRunner tweens;
    Application application;
    CanvasRegistry canvases;
    AnimatorWorld animators;
    SceneManager scenes;
    GameLoop loop;

private:
    Subscription animationStep_;
};

}  // namespace zorvic::platform
