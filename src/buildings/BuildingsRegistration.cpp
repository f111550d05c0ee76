/*
 * Binds string names to C++ types in two registries, one for behaviours on scene objects and one
 * for systems. A single call does it all and keeps no state of its own.
 */
#include "buildings/BuildingsRegistration.h"

#include "buildings/BaseWindow.h"
#include "buildings/Bridge.h"
#include "buildings/BuildWindow.h"
#include "buildings/BuildingProvider.h"
#include "buildings/BuildingSystem.h"
#include "buildings/Campfire.h"
#include "buildings/CampfireProvider.h"
#include "buildings/ChestBuilding.h"
#include "buildings/EquipmentScreensRegistration.h"
#include "buildings/LevelView.h"
#include "buildings/Merge.h"
#include "buildings/Mine.h"
#include "buildings/MineWindow.h"
#include "buildings/OpenWindowHouse.h"
#include "buildings/Stars.h"
#include "buildings/TrainingBase.h"
#include "buildings/UpdateViewSystem.h"
#include "buildings/UpgradableStatModifierView.h"
#include "buildings/UpgradeViewProvider.h"
#include "buildings/WhileAwayWindow.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::buildings {

// Scene data finds a type by its string, so a renamed class must keep the old string here, or the
// scene data must change with it.
void RegisterBuildingsTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<LevelView>("LevelView");
    behaviours.Register<TrainingBase>("TrainingBase");
    behaviours.Register<Mine>("Mine");
    behaviours.Register<Campfire>("Campfire");
    behaviours.Register<Bridge>("Bridge");
    behaviours.Register<OpenWindowHouse>("OpenWindowHouse");
    behaviours.Register<ChestBuilding>("ChestBuilding");
    behaviours.Register<Merge>("Merge");
    // Providers are registered as behaviours because they sit on the scene object beside the
    // building they enter into the world.
    behaviours.Register<BuildingProvider>("BuildingProvider");
    behaviours.Register<CampfireProvider>("CampfireProvider");
    behaviours.Register<BuildWindow>("BuildWindow");
    behaviours.Register<BaseWindow>("BaseWindow");
    behaviours.Register<MineWindow>("MineWindow");
    behaviours.Register<WhileAwayWindow>("WhileAwayWindow");
    behaviours.Register<UpgradableStatModifierView>("UpgradableStatModifierView");
    behaviours.Register<UpgradeViewProvider>("UpgradeViewProvider");
    behaviours.Register<Stars>("Stars");
    // Works on the components the two building providers enter; without this line the campfires'
    // burn-out check would not run.
    systems.Register<BuildingSystem>("BuildingSystem");
    systems.Register<UpdateViewSystem>("UpdateViewSystem");
    // The equipment screens add behaviours only, so they don't need the system registry.
    RegisterEquipmentScreens(behaviours);
}

}  // namespace zorvic::buildings
