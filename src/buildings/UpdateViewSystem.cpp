#include "buildings/UpdateViewSystem.h"

#include "buildings/ABuilding.h"
#include "buildings/BuildingComponent.h"
#include "buildings/UpdateCostViewMarker.h"
#include "buildings/UpgradableStatModifierView.h"
#include "buildings/UpgradeViewComponent.h"
#include "economy/ResourcesData.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/widgets/Text.h"

namespace zorvic::buildings {

using platform::With;

void UpdateViewSystem::Start(platform::World& world) {
    views_ = world.GetView<With<UpgradeViewComponent>>();
    costs_ = world.GetView<With<BuildingComponent, UpdateCostViewMarker>>();
}

void UpdateViewSystem::Update(float /*deltaTime*/) {
    economy::ResourcesData* wallet = platform::Service<economy::ResourcesData>::Find();
    if (!wallet) return;
    views_.Each([wallet](platform::Entity, UpgradeViewComponent& component) {
        UpgradableStatModifierView* view = component.upgradeView;
        // Rows back in their pool sleep with no modifier; the others wait for a change.
        if (view && view->data && view->NeedsUpdate(*wallet) && view->IsActiveAndEnabled())
            view->UpdateButtonState(*wallet);
    });
    if (platform::Time::frameCount % kCostEveryFrames != 0) return;
    costs_.Each([](platform::Entity, BuildingComponent& component, UpdateCostViewMarker&) {
        ABuilding* building = component.building;
        if (!building || !building->costView || building->IsBuilt()) return;
        building->costView->SetText(building->ColoredCost());
    });
}

}  // namespace zorvic::buildings
