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
    views_ = &world.GetFilter<With<UpgradeViewComponent>>();
    costs_ = &world.GetFilter<With<BuildingComponent, UpdateCostViewMarker>>();
}

void UpdateViewSystem::Update(float /*deltaTime*/) {
    economy::ResourcesData* wallet = platform::Service<economy::ResourcesData>::Find();
    if (!wallet) return;
    const int views = views_->Count();
    for (int i = 0; i < views; ++i) {
        if (views_->GetEntity(i).IsNull()) continue;
        UpgradableStatModifierView* view = views_->Get<UpgradeViewComponent>(i).upgradeView;
        // Rows back in their pool sleep with no modifier.
        if (view && view->data && view->IsActiveAndEnabled()) view->UpdateButtonState(*wallet);
    }
    if (platform::Time::frameCount % kCostEveryFrames != 0) return;
    const int buildings = costs_->Count();
    for (int i = 0; i < buildings; ++i) {
        if (costs_->GetEntity(i).IsNull()) continue;
        ABuilding* building = costs_->Get<BuildingComponent>(i).building;
        if (!building || !building->costView || building->IsBuilt()) continue;
        building->costView->SetText(building->ColoredCost());
    }
}

}  // namespace zorvic::buildings
