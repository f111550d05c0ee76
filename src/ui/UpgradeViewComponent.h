// UpgradeViewComponent: An upgrade row whose affordability is refreshed every frame.
#pragma once

namespace zorvic::ui {
class UpgradableStatModifierView;
}

namespace zorvic::ui {

struct UpgradeViewComponent {
    ui::UpgradableStatModifierView* upgradeView = nullptr;
};

}  // namespace zorvic::ui
