// TrainingBase: the building where wood buys permanent stat levels for the
// hero. Its ten upgrades (Attack, Health, Speed, AttackSpeed, Regen, Splash,
// Crit, CritMult, LifeSteal, Defense, in that order) are flat modifiers of the
// hero's stats with no level cap, each saved under its stat's name; they sit
// on the hero from the first frame of every run, at level 0 before anything is
// bought, whether or not the base is built. Building the base only opens the
// training window (Base) in which they are raised.
#pragma once

#include <memory>
#include <vector>

#include "buildings/ABuilding.h"
#include "stats/UpgradableStatModifier.h"

namespace zorvic::buildings {

class BaseWindow;

class TrainingBase : public ABuilding {
public:
    // The ten stats, in the order of the window's rows.
    static const std::vector<stats::StatType>& TrainedStats();

    TrainingBase();
    ~TrainingBase() override;

    std::vector<std::unique_ptr<stats::UpgradableStatModifier>> statModifiers;
    BaseWindow* baseWindow = nullptr;

    stats::UpgradableStatModifier* Modifier(stats::StatType type) const;
    // The row that costs least now (the first of equals), or nullptr.
    stats::UpgradableStatModifier* Cheapest() const;

    void OnOpenBuilding() override;
    void OnCloseBuilding() override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Detach();
    bool attached_ = false;
};

}  // namespace zorvic::buildings
