/*
 * Wires the members of one run together as services and takes them apart again. The constructor
 * sets the services before it registers the platform types and adds the animation step. The
 * destructor empties the scenes, halts routines and tweens, then unsets the services in exactly
 * the reverse order, all before any member is destroyed.
 */
#include "platform/frame/Engine.h"

#include "platform/base/Service.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/navigation/NavigationWorld.h"

namespace zorvic::platform {

Engine::Engine(std::filesystem::path dataDir)
    : scenes(std::move(dataDir), behaviours), loop(scenes, routines, tweens) {
    Time::Reset();
    Service<World>::Set(&world);
    Service<BehaviourRegistry>::Set(&behaviours);
    Service<SystemRegistry>::Set(&systems);
    Service<Routines>::Set(&routines);
    Service<TweenRunner>::Set(&tweens);
    Service<Application>::Set(&application);
    Service<CanvasRegistry>::Set(&canvases);
    Service<AnimatorWorld>::Set(&animators);
    Service<SceneManager>::Set(&scenes);
    Service<GameLoop>::Set(&loop);
    RegisterPlatformTypes(behaviours, systems);
    // Agents move first, so the animators play this frame's motion.
    animationStep_ = loop.AddStep(GameLoop::Phase::Animation, [this] {
        // Looked up every frame, so a navigation world set after construction is picked up;
        // without one, only the animators advance.
        if (NavigationWorld* navigation = Service<NavigationWorld>::Find()) navigation->Step(Time::deltaTime);
        animators.Update(Time::deltaTime);
    });
}

Engine::~Engine() {
    // Objects' destroy hooks still find every service.
    scenes.UnloadAll();
    // After the unload, so routines begun by a destroy hook are stopped too.
    routines.StopAll();
    tweens.KillAll();
    Service<GameLoop>::Unset(&loop);
    Service<SceneManager>::Unset(&scenes);
    Service<AnimatorWorld>::Unset(&animators);
    Service<CanvasRegistry>::Unset(&canvases);
    Service<Application>::Unset(&application);
    Service<TweenRunner>::Unset(&tweens);
    Service<Routines>::Unset(&routines);
    Service<SystemRegistry>::Unset(&systems);
    Service<BehaviourRegistry>::Unset(&behaviours);
    Service<World>::Unset(&world);
}

}  // namespace zorvic::platform
