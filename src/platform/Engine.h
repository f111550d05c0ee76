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

#include "platform/AnimatorWorld.h"
#include "platform/Application.h"
#include "platform/BehaviourRegistry.h"
#include "platform/CanvasRegistry.h"
#include "platform/GameLoop.h"
#include "platform/Routines.h"
#include "platform/SceneManager.h"
#include "platform/SystemRegistry.h"
#include "platform/Time.h"
#include "platform/TweenRunner.h"
#include "platform/World.h"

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
};

}  // namespace zorvic::platform
