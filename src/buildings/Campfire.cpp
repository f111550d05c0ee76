/*
 * Runs the fire's cycle: TryUpgrade stamps the lighting time, OnOpenBuilding adds the
 * regeneration, OnCloseBuilding removes it, and BurnOut makes the fire unbuilt again. The built
 * state decides whether entering opens the build window or heals, and regenApplied_ keeps adding
 * and removing the modifier in pairs.
 */
#include "buildings/Campfire.h"

#include "buildings/BuildingCompletedMarker.h"
#include "buildings/UpdateCostViewMarker.h"
#include "core/FloatExtension.h"
#include "hero/Player.h"
#include "platform/ecs/World.h"
#include "platform/services/Log.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/widgets/Text.h"

namespace zorvic::buildings {

using stats::StatType;

Campfire::Campfire() : campRegen("Campfire", StatType::Regen, 0.0f, stats::StatModType::Flat) {}

void Campfire::ReadFields(platform::FieldReader& reader) {
    ABuilding::ReadFields(reader);
    reader.ReadOptional("burnTime", burnTime);
    // Written as a negation so that NaN fails along with zero and negative values.
    if (!(burnTime > 0)) reader.Fail("burnTime", "must be positive");
}

void Campfire::OnCreate() {
    ABuilding::OnCreate();
    buildTime.name = buildingData.name + "buildTime";
    campRegen.source = this;
}

void Campfire::OnFirstFrame() {
    ABuilding::OnFirstFrame();
    if (player) campRegen.SetValue(kRegenPerHealth * player->Stat(StatType::Health));
}

void Campfire::OnOpenBuilding() {
    if (!IsBuilt()) {
        OpenBuildWindow();
        return;
    }
    // A second entry without a leave in between must not stack the bonus.
    if (!player || regenApplied_) return;
    // Worth what the hero's health is now, not what it was when the fire was lit.
    campRegen.SetValue(kRegenPerHealth * player->Stat(StatType::Health));
    player->playerStats[StatType::Regen].AddModifier(campRegen);
    regenApplied_ = true;
}

void Campfire::OnCloseBuilding() {
    if (regenApplied_ && player) {
        player->playerStats[StatType::Regen].RemoveModifier(campRegen);
        regenApplied_ = false;
    }
    if (!IsBuilt()) RequestWindow(ui::WindowType::Build, ui::WindowButtonType::Close);
}

bool Campfire::TryUpgrade() {
    if (!CanUpgrade()) return false;
    // The new stamp has to be in place by the time the fire counts as built, or the burn-out check
    // would measure from the previous lighting.
    buildTime.SetValue(core::NowSeconds());
    return ABuilding::TryUpgrade();
}

float Campfire::RemainingBurn(std::int64_t now) {
    // Lit at 1000 with burnTime 600, 250 remain at 1350. The subtraction is done in integers
    // first, because a float can't hold Unix seconds exactly.
    return burnTime + static_cast<float>(buildTime.Value() - now);
}

void Campfire::BurnOut() {
    platform::Log::Info("burnt out " + buildingData.name);
    // Runs before isBuilded is cleared, so it takes off the regeneration without asking to close a
    // build window.
    OnCloseBuilding();
    isBuilded.SetValue(false);
    SetState();
    // Unbuilt again: the price label, its refresh and the build marker come back.
    if (!entity.IsNull()) {
        World().Remove<BuildingCompletedMarker>(entity);
        World().Set<UpdateCostViewMarker>(entity);
    }
    if (costView) costView->SetText(ColoredCost());
    if (isAvailable()) CreateMarker(ui::MarkerType::Build, [this] { OnOpenBuilding(); });
    // A hero standing at the fire meets its build window again.
    if (interactableZone && HeroInZone()) {
        interactableZone->SetActive(false);
        interactableZone->SetActive(true);
    }
}

}  // namespace zorvic::buildings
