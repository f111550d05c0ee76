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
    const std::uint64_t changes = UpgradableStatModifierView::Changes();
    if (rowsLeftStale_ || changes != seenChanges_ || wallet != seenWallet_) {
        seenChanges_ = changes;
        seenWallet_ = wallet;
        bool leftStale = false;
        views_.Each([wallet, &leftStale](platform::Entity, UpgradeViewComponent& component) {
            UpgradableStatModifierView* view = component.upgradeView;
            // Rows back in their pool sleep with no modifier; the others wait for a change.
            if (!view || !view->data || !view->NeedsUpdate(*wallet)) return;
            if (view->IsActiveAndEnabled()) view->UpdateButtonState(*wallet);
            // Hidden, or deaf to this wallet: looked at again next frame.
            leftStale = leftStale || view->NeedsUpdate(*wallet);
        });
        rowsLeftStale_ = leftStale;
    }
    if (platform::Time::frameCount % kCostEveryFrames != 0) return;
    costs_.Each([](platform::Entity, BuildingComponent& component, UpdateCostViewMarker&) {
        ABuilding* building = component.building;
        if (!building || !building->costView || building->IsBuilt()) return;
        // The label is handed a copy only when it would change.
        if (const std::string& colored = building->ColoredCost(); building->costView->GetText() != colored)
            building->costView->SetText(colored);
    });
}

}  // namespace zorvic::buildings
