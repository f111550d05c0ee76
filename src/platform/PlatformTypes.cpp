/*
 * Registers the platform's behaviour types, each under a string equal to its class name. The
 * system registry parameter is unnamed because nothing is registered there, so a new behaviour
 * needs its own line here.
 */
#include "platform/PlatformTypes.h"

#include "platform/Animator.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Camera.h"
#include "platform/CanvasHost.h"
#include "platform/ModelView.h"
#include "platform/NavMeshAgent.h"
#include "platform/SystemRegistry.h"
#include "platform/WorldSystems.h"

namespace zorvic::platform {

void RegisterPlatformTypes(BehaviourRegistry& behaviours, SystemRegistry& /*systems*/) {
    behaviours.Register<WorldSystems>("WorldSystems");
    behaviours.Register<Camera>("Camera");
    behaviours.Register<Animator>("Animator");
    behaviours.Register<ModelView>("ModelView");
    behaviours.Register<CanvasHost>("CanvasHost");
    behaviours.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace zorvic::platform
