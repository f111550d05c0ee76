/*
 * Ties the training base's modifiers to rows: SetData makes and subscribes a row for each, an
 * upgrade raises OnUpgrade, and that refreshes every row.
 */
#include "buildings/BaseWindow.h"

#include "buildings/TrainingBase.h"
#include "platform/base/Service.h"

namespace zorvic::buildings {

BaseWindow::~BaseWindow() {
    Unsubscribe();
}

void BaseWindow::Create() {
    AListWindow::Create();
    platform::Service<BaseWindow>::Set(this);
}

void BaseWindow::OnDestroy() {
    Unsubscribe();
    platform::Service<BaseWindow>::Unset(this);
}

void BaseWindow::SetData(TrainingBase& base) {
    // Old rows and subscriptions go first; otherwise a second call would double the rows and
    // refresh them twice per upgrade.
    Forget();
    data = &base;
    if (name) name->SetText(base.buildingData.name);
    for (const auto& modifier : base.statModifiers) {
        TakeView().Init(*modifier);
        subscriptions_.push_back(modifier->OnUpgrade.Subscribe([this] { RefreshView(); }));
    }
    RefreshView();
}

void BaseWindow::Open() {
    RefreshView();
    AWindow::Open();
}

void BaseWindow::RefreshView() {
    for (UpgradableStatModifierView* view : views) view->RefreshView();
}

void BaseWindow::Unsubscribe() {
    subscriptions_.clear();
}

void BaseWindow::Forget() {
    Unsubscribe();
    CleanView();
    data = nullptr;
}

}  // namespace zorvic::buildings
