/*
 * Shows one building at a time and turns a press into its TryUpgrade. SetData fills the texts and
 * rebinds the button, and Process then repeats RefreshView while the window is interactable. The
 * building is held by plain pointer beside a lifetime watch, and the watch is asked before the
 * pointer is used.
 */
#include "buildings/BuildWindow.h"

#include "buildings/ABuilding.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::buildings {

void BuildWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "description", description, false);
    platform::ReadWidget(reader, "tierDescription", tierDescription, false);
    platform::ReadWidget(reader, "icon", icon, false);
    platform::ReadWidget(reader, "price", price);
    platform::ReadWidget(reader, "buildButton", buildButton);
}

void BuildWindow::Create() {
    platform::Service<BuildWindow>::Set(this);
}

void BuildWindow::OnDestroy() {
    platform::Service<BuildWindow>::Unset(this);
}

ABuilding* BuildWindow::Building() const {
    return buildingAlive_.Alive() ? building_ : nullptr;
}

void BuildWindow::SetData(ABuilding& building) {
    building_ = &building;
    buildingAlive_ = building.GetSceneObject().lifetime.Watch();
    const BuildingData& data = building.buildingData;
    if (name) name->SetText(data.name);
    if (description) description->SetText(data.description);
    if (tierDescription) tierDescription->SetText(data.tierDescription);
    if (icon) icon->sprite = data.icon;
    if (buildButton) {
        // Without this, a press would also run the handlers of the buildings shown before.
        buildButton->onClick.Clear();
        buildButton->onClick.Add([this, target = &building, alive = buildingAlive_] {
            // The handler carries its own copy of the watch, as the building may go while the
            // window is open. A failed TryUpgrade leaves the window open.
            if (!alive.Alive() || !target->TryUpgrade()) return;
            // Through the window system, so it knows the window is closed.
            const platform::Entity own = GetSceneObject().GetEntity();
            if (platform::World* world = GetSceneObject().GetEntityWorld(); world && !own.IsNull()) {
                world->Set<ui::OpenWindowComponent>(
                    own, ui::OpenWindowComponent{ui::WindowType::Build, ui::WindowButtonType::Close,
                                                 ui::WindowMode::Single});
            } else {
                Close();
            }
        });
    }
    RefreshView();
}

void BuildWindow::RefreshView() {
    ABuilding* building = Building();
    if (!building) return;
    if (price) price->SetText(building->ColoredCost());
    // CanUpgrade looks only at the wallet and availability, so the built state is tested here as
    // well.
    if (buildButton) buildButton->interactable = !building->IsBuilt() && building->CanUpgrade();
}

void BuildWindow::Process(float /*deltaTime*/) {
    if (canvasGroup && canvasGroup->interactable) RefreshView();
}

}  // namespace zorvic::buildings
