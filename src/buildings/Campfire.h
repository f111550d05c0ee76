// Campfire: a fire the hero lights for resources. While it burns, standing at
// it heals: entering adds a flat Regen bonus worth a tenth of the hero's
// Health at that moment, leaving takes it away. burnTime seconds after it was
// lit (on the wall clock, so also across restarts) it goes out at the first
// frame at or after that moment, shows its unbuilt look and price again, and
// can be lit again for the full price.
//
// Saved: name + "buildTime" (Unix seconds it was last lit). Authored:
// ABuilding's fields and "burnTime" (seconds).
#pragma once

#include <cstdint>

#include "buildings/ABuilding.h"
#include "stats/StatModifier.h"

namespace zorvic::buildings {

class Campfire : public ABuilding {
public:
    static constexpr float kRegenPerHealth = 0.1f;

    Campfire();

    void ReadFields(platform::FieldReader& reader);

    float burnTime = 600;
    core::SavableLong buildTime{""};
    stats::StatModifier campRegen;

    void OnOpenBuilding() override;
    void OnCloseBuilding() override;
    bool TryUpgrade() override;
    // Seconds the fire still burns at the given time (0 or less: out).
    float RemainingBurn(std::int64_t now);
    // Out: the regeneration goes, the fire is unbuilt again.
    void BurnOut();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool regenApplied_ = false;
};

}  // namespace zorvic::buildings
