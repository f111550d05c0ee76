// BaseWindow: the training window, one row per upgrade of the training base
// in its order. The rows are made once, when the base shows itself on its
// first frame, and kept for the run; every upgrade refreshes them all.
// Registered as a service when created.
//
// Authored: AListWindow's fields (the title, the row template
// "upgradeTemplate", the row container "upgradesRoot").
#pragma once

#include <vector>

#include "buildings/UpgradableStatModifierView.h"
#include "platform/base/Event.h"
#include "stats/UpgradableStatModifier.h"
#include "ui/AListWindow.h"

namespace zorvic::buildings {

class TrainingBase;

class BaseWindow
    : public ui::AListWindow<UpgradableStatModifierView, TrainingBase, stats::UpgradableStatModifier> {
public:
    ~BaseWindow() override;

    void Create() override;
    void SetData(TrainingBase& base);
    void Open() override;
    using AListWindow::Open;
    void RefreshView() override;
    // The base is going: rows and subscriptions go with it.
    void Forget();

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zorvic::buildings
