/*
 * Passes the two registries through every feature in the list below, one call each, and keeps
 * nothing itself. What a feature registers is decided in its own function, so this list settles
 * only which features take part and in which order.
 */
#include "app/GameRegistration.h"

#include "buildings/BuildingsRegistration.h"
#include "core/CoreRegistration.h"
#include "economy/EconomyRegistration.h"
#include "effects/EffectsRegistration.h"
#include "enemies/EnemiesRegistration.h"
#include "harvest/HarvestRegistration.h"
#include "hero/HeroRegistration.h"
#include "items/ItemsRegistration.h"
#include "progression/ProgressionRegistration.h"
#include "ui/UiRegistration.h"

namespace zorvic::app {

void RegisterGameTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    // In the layer order.
    core::RegisterCoreTypes(behaviours, systems);
    // A new feature's call goes at its layer's place, not simply at the end.
    economy::RegisterEconomyTypes(behaviours, systems);
    ui::RegisterUiTypes(behaviours, systems);
    effects::RegisterEffectsTypes(behaviours, systems);
    hero::RegisterHeroTypes(behaviours, systems);
    harvest::RegisterHarvestTypes(behaviours, systems);
    items::RegisterItemsTypes(behaviours, systems);
    enemies::RegisterEnemiesTypes(behaviours, systems);
    buildings::RegisterBuildingsTypes(behaviours, systems);
    progression::RegisterProgressionTypes(behaviours, systems);
}

}  // namespace zorvic::app
