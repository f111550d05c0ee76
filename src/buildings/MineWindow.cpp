/*
 * Binds one window to whichever mine opened it. Open drops the previous mine's rows and
 * subscriptions, stores the new mine in data and fills the view; Process then keeps the stock
 * label and bar current. The window does not own the mine, so the mine calls Forget before it goes
 * away.
 */
#include "buildings/MineWindow.h"

#include "buildings/Mine.h"
#include "core/FloatExtension.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::buildings {

using core::FloatExtension;
using stats::StatType;

MineWindow::~MineWindow() {
    Unsubscribe();
}

void MineWindow::ReadFields(platform::FieldReader& reader) {
    AListWindow::ReadFields(reader);
    platform::ReadWidget(reader, "collect", collect);
    platform::ReadWidget(reader, "amount", amount, false);
    platform::ReadWidget(reader, "image", image, false);
    platform::ReadWidget(reader, "icon", icon, false);
}

void MineWindow::Create() {
    AListWindow::Create();
    platform::Service<MineWindow>::Set(this);
}

void MineWindow::OnDestroy() {
    Unsubscribe();
    platform::Service<MineWindow>::Unset(this);
}

void MineWindow::Open(Mine& mine) {
    CleanView();
    data = &mine;
    if (icon) icon->sprite = mine.buildingData.icon;
    if (collect) {
        // The button outlives each opening, so old handlers are cleared or they would pile up. The
        // handler reads data at click time and does nothing once the mine is forgotten.
        collect->onClick.Clear();
        collect->onClick.Add([this] {
            if (data) data->Collect();
        });
    }
    if (name) name->SetText(mine.buildingData.name);
    for (StatType type : {StatType::MineIncome, StatType::MineCapacity}) {
        stats::UpgradableStatModifier& upgrade = mine.UpgradeOf(type);
        TakeView().Init(upgrade, &mine.StatOf(type));
        // Buying either upgrade refreshes both rows and the stock display.
        subscriptions_.push_back(upgrade.OnUpgrade.Subscribe([this] { RefreshView(); }));
    }
    // Set before Process, which returns at once while the window counts as closed.
    isOpened = true;
    Process(0);
    // Through the window system, which closes what else is open.
    const platform::Entity own = GetSceneObject().GetEntity();
    platform::World* world = GetSceneObject().GetEntityWorld();
    if (world && !own.IsNull()) {
        world->Set<ui::OpenWindowComponent>(
            own, ui::OpenWindowComponent{ui::WindowType::Mine, ui::WindowButtonType::Open,
                                         ui::WindowMode::Single});
    } else {
        AWindow::Open();
    }
}

// The mine and its rows stay bound after closing; the next Open or Forget clears them.
void MineWindow::Close() {
    isOpened = false;
    AWindow::Close();
}

void MineWindow::RefreshView() {
    for (UpgradableStatModifierView* view : views) view->RefreshView();
    Process(0);
}

void MineWindow::Unsubscribe() {
    subscriptions_.clear();
}

void MineWindow::CleanView() {
    // Subscriptions go first, so that no upgrade event can refresh rows being taken away.
    Unsubscribe();
    AListWindow::CleanView();
}

void MineWindow::Forget() {
    CleanView();
    data = nullptr;
    if (isOpened) Close();
}

void MineWindow::Process(float /*deltaTime*/) {
    if (!isOpened || !data) return;
    const float stock = data->minedResources.Value();
    const float room = data->capacityUpgrade->value;
    if (amount) amount->SetText(FloatExtension::Format(stock) + "/" + FloatExtension::Format(room));
    // A stock of 25 with room for 100 fills a quarter of the bar; zero capacity shows it empty
    // instead of dividing by zero.
    if (image) image->SetFillAmount(room > 0 ? stock / room : 0.0f);
}

}  // namespace zorvic::buildings
