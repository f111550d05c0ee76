// AUpgradeView<T>: a list row for something bought level by level (T is
// IUpgradable). Its upgrade button is usable exactly when the wallet can pay
// for T's next level; the view-update system checks that in the frame the
// wallet changes, so a row becomes usable the moment the wallet reaches the price.
#pragma once

#include "economy/ResourcesData.h"
#include "platform/widgets/Button.h"
#include "ui/AView.h"

namespace zorvic::buildings {

template <class T>
class AUpgradeView : public ui::AView {
public:
    T* data = nullptr;
    platform::Button* upgradeButton = nullptr;

    virtual void UpdateButtonState(economy::ResourcesData& wallet) {
        if (upgradeButton) upgradeButton->interactable = data && data->CanUpgrade(wallet);
    }
};

}  // namespace zorvic::buildings
