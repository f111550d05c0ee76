/*
 * Registers MedalsWindow, MedalView and NewMedal with the behaviour registry, each under a string
 * equal to its class name; scene data depends on these strings.
 */
#include "progression/ProgressionRegistration.h"

#include "platform/scene/BehaviourRegistry.h"
#include "progression/MedalView.h"
#include "progression/MedalsWindow.h"
#include "progression/NewMedal.h"

namespace zorvic::progression {

void RegisterProgressionTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry&) {
    behaviours.Register<MedalsWindow>("MedalsWindow");
    behaviours.Register<MedalView>("MedalView");
    behaviours.Register<NewMedal>("NewMedal");
}

}  // namespace zorvic::progression
