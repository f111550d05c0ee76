/*
 * Ties the engine's built-in behaviour classes to string keys in one BehaviourRegistry, so that
 * they can later be asked for by name.
 */
#include "platform/frame/PlatformRegistration.h"

#include "platform/animation/Animator.h"
#include "platform/frame/WorldSystems.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::platform {

// The system registry is left as it came. System types named in WorldSystems lists must be
// registered elsewhere before that data is read, since an entry whose type is not found there is
// reported as unknown.
void RegisterPlatformTypes(BehaviourRegistry& behaviours, SystemRegistry& /*systems*/) {
    behaviours.Register<WorldSystems>("WorldSystems");
    behaviours.Register<Camera>("Camera");
    behaviours.Register<Animator>("Animator");
    behaviours.Register<ModelView>("ModelView");
    behaviours.Register<CanvasHost>("CanvasHost");
    behaviours.Register<NavMeshAgent>("NavMeshAgent");
    behaviours.Register<NavObstacle>("NavObstacle");
    behaviours.Register<LineRenderer>("LineRenderer");
    behaviours.Register<TriggerZone>("TriggerZone");
    behaviours.Register<TriggerCollider>("TriggerCollider");
}

}  // namespace zorvic::platform
