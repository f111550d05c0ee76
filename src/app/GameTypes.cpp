/*
 * Fills the behaviour and system registries feature by feature, with core going first and taking
 * both at once, while the later features use a separate call for each registry they fill.
 */
#include "app/GameTypes.h"

#include "buildings/BuildingsRegistration.h"
#include "core/CoreTypes.h"
#include "economy/EconomyRegistration.h"
#include "harvest/HarvestRegistration.h"
#include "hero/HeroRegistration.h"
#include "items/ItemsRegistration.h"
#include "ui/UiRegistration.h"

namespace zorvic::app {

void RegisterGameTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    core::RegisterCoreTypes(behaviours, systems);
    ui::RegisterUiBehaviours(behaviours);
    ui::RegisterUiSystems(systems);
    hero::RegisterHeroBehaviours(behaviours);
    hero::RegisterHeroSystems(systems);
    // Economy gets only the behaviour registry here, as do items and buildings below.
    economy::RegisterEconomyBehaviours(behaviours);
    harvest::RegisterHarvestBehaviours(behaviours);
    harvest::RegisterHarvestSystems(systems);
    items::RegisterItemsBehaviours(behaviours);
    buildings::RegisterBuildingsBehaviours(behaviours);
}

}  // namespace zorvic::app
