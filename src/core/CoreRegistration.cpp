/*
 * Binds the core scripts, providers and systems to the names they are registered under. Each
 * string is separate from the C++ type name, so renaming a class leaves its key alone, while
 * changing the string changes the key. DiffProcessableProvider supplies the components that
 * DiffProcessSystem visits.
 */
#include "core/CoreRegistration.h"

#include "core/DiffProcessSystem.h"
#include "core/DiffProcessableProvider.h"
#include "core/GameData.h"
#include "core/GameHelper.h"
#include "core/IncomeHelper.h"
#include "core/LevelLoader.h"
#include "core/ProcessSystem.h"
#include "core/ProcessableProvider.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::core {

void RegisterCoreTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<LevelLoader>("LevelLoader");
    behaviours.Register<GameData>("GameData");
    behaviours.Register<GameHelper>("GameHelper");
    behaviours.Register<IncomeHelper>("IncomeHelper");
    behaviours.Register<ProcessableProvider>("ProcessableProvider");
    behaviours.Register<DiffProcessableProvider>("DiffProcessableProvider");
    systems.Register<ProcessSystem>("ProcessSystem");
    systems.Register<DiffProcessSystem>("DiffProcessSystem");
}

}  // namespace zorvic::core
