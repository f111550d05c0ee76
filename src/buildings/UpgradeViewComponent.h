// UpgradeViewComponent: an upgrade row whose affordability is refreshed every frame.
#pragma once

namespace zorvic::buildings {

class UpgradableStatModifierView;

struct UpgradeViewComponent {
    UpgradableStatModifierView* upgradeView = nullptr;
};

}  // namespace zorvic::buildings
