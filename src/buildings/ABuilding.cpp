/*
 * Carries a building from authored fields to built. OnCreate fixes the save keys and the zone
 * subscriptions, then OnFirstFrame finds the services and the building this one waits for, and
 * sets the looks, marker and zone to match the saved state. Entering the zone calls the kind's
 * OnOpenBuilding; the build window in turn calls TryUpgrade, which pays, saves, refreshes the
 * looks and tells listeners. onBuild ties buildings together: a waiting one subscribes to it and
 * shows itself through Unlock. Release undoes the subscriptions, the marker and the hold on the
 * hero.
 */
#include "buildings/ABuilding.h"

#include <nlohmann/json.hpp>

#include "buildings/BuildWindow.h"
#include "buildings/BuildingCompletedMarker.h"
#include "buildings/BuildingComponent.h"
#include "buildings/NotOpenedMarker.h"
#include "buildings/UpdateCostViewMarker.h"
#include "core/GameHelper.h"
#include "core/IncomeHelper.h"
#include "core/RunSummary.h"
#include "economy/CostExtensions.h"
#include "economy/CostFields.h"
#include "economy/ResourcesData.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Log.h"
#include "platform/triggers/TriggerZone.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Text.h"
#include "ui/Marker.h"
#include "ui/MarkerManager.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowMode.h"
#include "ui/WorldMarker.h"

namespace zorvic::buildings {

using platform::Service;

namespace {

constexpr const char* kPlayerTag = "Player";

// The hero's own resources once the hero is found, otherwise the registered ones; null when there
// are neither, which callers treat as unable to pay.
economy::ResourcesData* Wallet(hero::Player* player) {
    return player ? &player->resourcesData : Service<economy::ResourcesData>::Find();
}

}  // namespace

ABuilding::~ABuilding() {
    Release();
}

void ABuilding::ReadFields(platform::FieldReader& reader) {
    if (reader.Has("buildingData")) buildingData.ReadFields(reader.Object("buildingData"));
    economy::ReadCostField(reader, "handCost", handCost);
    reader.ReadOptional("unlockBuildingName", unlockBuildingName);
    reader.ReadReference("interactableZone", interactableZone);
    reader.ReadReference("lockedState", lockedState, false);
    reader.ReadReference("unlockedState", unlockedState, false);
    reader.ReadReference("worldMarker", worldMarker, false);
    platform::ReadWidget(reader, "costObject", costObject, false);
    platform::ReadWidget(reader, "costView", costView, false);
    platform::ReadWidget(reader, "nameView", nameView, false);
}

void ABuilding::OnCreate() {
    // The name has to be settled before the keys are made from it: "Forge" gives "ForgeisBuilded"
    // and "Forge_level". Buildings sharing a name would share both keys.
    if (buildingData.name.empty()) buildingData.name = GetSceneObject().name;
    isBuilded.name = buildingData.name + "isBuilded";
    level.name = buildingData.name + "_level";
    if (interactableZone) zone_ = interactableZone->GetBehaviour<platform::TriggerZone>();
    if (!zone_) {
        // Without a zone the building still shows itself on the first frame; only the enter and
        // exit subscriptions are skipped.
        platform::Log::Warning("ABuilding: \"" + buildingData.name +
                               "\" has no trigger zone; it cannot be entered");
        return;
    }
    enter_ = zone_->onEnter.Subscribe([this](platform::TriggerCollider& c) { OnZoneEnter(c); });
    exit_ = zone_->onExit.Subscribe([this](platform::TriggerCollider& c) { OnZoneExit(c); });
}

void ABuilding::OnFirstFrame() {
    player = Service<hero::Player>::Find();
    buildWindow = Service<BuildWindow>::Find();
    markersManager = Service<ui::MarkerManager>::Find();
    cost = handCost;

    if (!unlockBuildingName.empty()) {
        const auto buildings = World().GetView<platform::With<BuildingComponent>>();
        for (auto [entity, component] : buildings.Iterate()) {
            ABuilding* other = component.building;
            // A building naming itself finds no match and so stays hidden; among several with the
            // wanted name the first one met is taken.
            if (other && other != this && other->buildingData.name == unlockBuildingName) {
                lockBuild = other;
                break;
            }
        }
        if (lockBuild) {
            // The other building may go before this one, so isAvailable asks this watch before it
            // touches lockBuild.
            lockAlive_ = lockBuild->GetSceneObject().lifetime.Watch();
            unlock_ = lockBuild->onBuild.Subscribe([this] { Unlock(); });
        }
    }

    if (costView) costView->SetText(ColoredCost());
    if (nameView) nameView->SetText(buildingData.name);
    const bool built = IsBuilt();
    const bool available = isAvailable();
    if (!entity.IsNull()) {
        if (built) {
            World().Set<BuildingCompletedMarker>(entity);
        } else {
            World().Set<UpdateCostViewMarker>(entity);
        }
    }
    // A building that is still waiting gets no marker here; Unlock makes it later.
    if (!built && available) CreateMarker(ui::MarkerType::Build, [this] { OnOpenBuilding(); });
    SetState();
    // This has to follow SetState, which switches the unbuilt look and the price on for any
    // unbuilt building, hidden or not.
    if (!available) {
        if (!entity.IsNull()) World().Set<NotOpenedMarker>(entity);
        if (lockedState) lockedState->SetActive(false);
        if (costObject) costObject->SetActive(false);
    }
    if (interactableZone) interactableZone->SetActive(available);
    if (auto* summary = Service<core::RunSummary>::Find())
        summary_ = summary->onDescribe.Subscribe([this](nlohmann::json& out) { Describe(out); });
}

void ABuilding::Describe(nlohmann::json& summary) {
    summary["buildings"][buildingData.name] = {{"built", IsBuilt()}, {"level", level.Value()}};
}

void ABuilding::OnDestroy() {
    Release();
}

// Runs from both OnDestroy and the destructor; the second run finds everything reset and does
// nothing. The marker goes back through a manager looked up afresh, not the stored pointer, and
// the stored player is used only while it is still the registered one, since either may have gone
// first.
void ABuilding::Release() {
    enter_.Reset();
    exit_.Reset();
    zone_ = nullptr;
    unlock_.Reset();
    lockBuild = nullptr;
    summary_.Reset();
    if (marker) {
        if (auto* manager = Service<ui::MarkerManager>::Find()) manager->Remove(marker);
        marker = nullptr;
    }
    // A building that goes while the hero stands in it lets the hero walk again.
    if (heroInZone_ && player && Service<hero::Player>::Find() == player) player->canMove = true;
    heroInZone_ = false;
}

platform::World& ABuilding::World() const {
    if (platform::World* world = GetSceneObject().GetEntityWorld()) return *world;
    return Service<platform::World>::Get();
}

// A building that names no other is available from the start. Otherwise the named one must have
// been found, still exist and be built; the order of the tests keeps a dead lockBuild from being
// read.
bool ABuilding::isAvailable() const {
    if (unlockBuildingName.empty()) return true;
    return lockBuild && lockAlive_.Alive() && lockBuild->isBuilded.Value();
}

bool ABuilding::CanUpgrade() {
    const economy::ResourcesData* wallet = Wallet(player);
    return wallet && *wallet >= cost && isAvailable();
}

// Compares price and affordability with those of the last text and reuses it when they match. With
// a price of 50 wood, a wallet falling from 80 to 60 keeps the text, while falling to 40 flips the
// flag and makes it again. The returned reference is to the cached string, so a later call can
// change its content.
const std::string& ABuilding::ColoredCost() const {
    const economy::ResourcesData* wallet = Wallet(player);
    const auto& entries = cost.GetResources();
    // An empty price with no wallet looks just like the untouched cache; coloredMade_ makes sure
    // the first call still builds a text.
    bool same = coloredMade_ && wallet == coloredWallet_ && coloredFrom_.size() == entries.size();
    for (std::size_t i = 0; same && i < entries.size(); ++i) {
        const auto& [type, amount] = entries[i];
        same = coloredFrom_[i] == ColoredEntry{type, amount, wallet && amount <= (*wallet)[type]};
    }
    if (same) return coloredCost_;
    coloredFrom_.clear();
    for (const auto& [type, amount] : entries)
        coloredFrom_.push_back({type, amount, wallet && amount <= (*wallet)[type]});
    coloredWallet_ = wallet;
    coloredMade_ = true;
    coloredCost_ = wallet ? economy::CostExtensions::ToColoredCost(cost, *wallet, false, false) : cost.ToString();
    return coloredCost_;
}

// Sets the looks from the saved flag alone, so it gives the same result after loading and after
// building. Kinds override it to switch more objects.
void ABuilding::SetState() {
    const bool built = IsBuilt();
    if (lockedState) lockedState->SetActive(!built);
    if (costObject) costObject->SetActive(!built);
    SetVisual(built);
}

void ABuilding::SetVisual(bool built) {
    if (unlockedState) unlockedState->SetActive(built);
}

void ABuilding::SetVisible(bool visible) {
    // Only a building with a marker has an icon to show.
    if (worldMarker && marker) worldMarker->SetActive(visible);
}

// Runs from the onBuild of the building this one waits for. One already built in an earlier run
// skips the price and marker and only gets its zone back.
void ABuilding::Unlock() {
    platform::Log::Info("unlocked " + buildingData.name);
    if (!IsBuilt()) {
        if (lockedState) lockedState->SetActive(true);
        if (costObject) costObject->SetActive(true);
        if (costView) costView->SetText(ColoredCost());
        if (!marker) CreateMarker(ui::MarkerType::Build, [this] { OnOpenBuilding(); });
    }
    if (interactableZone) interactableZone->SetActive(true);
}

bool ABuilding::TryUpgrade() {
    if (!CanUpgrade()) return false;
    platform::Log::Info("builded " + buildingData.name);
    // Listeners run before the price is taken and before isBuilded is set, so isAvailable of a
    // building waiting on this one is still false here; Unlock shows that building without asking
    // it.
    onBuild.Invoke();

    if (economy::ResourcesData* wallet = Wallet(player)) *wallet -= cost;
    isBuilded.SetValue(true);
    SetState();

    // The hero standing in the zone enters it again and meets the built building.
    if (interactableZone) {
        interactableZone->SetActive(false);
        interactableZone->SetActive(true);
    }

    if (!entity.IsNull()) {
        World().Set<BuildingCompletedMarker>(entity);
        World().Remove<UpdateCostViewMarker>(entity);
    }
    RemoveMarker();
    core::GameHelper::onBuildCompleted.Invoke(buildingData.name);
    if (auto* analytics = Service<platform::IAnalytics>::Find()) {
        core::IncomeHelper* income = Service<core::IncomeHelper>::Find();
        const int minutes = income ? income->GetCountMinit() : 0;
        analytics->ReportEvent("Building", {{buildingData.name, std::to_string(minutes)}});
    }
    return true;
}

// An earlier marker is handed back first, so a building holds one at most. The marker points at
// the world icon, or at the building itself when it has none. Without a manager the icon is still
// shown and given its action, with an empty sprite name.
void ABuilding::CreateMarker(ui::MarkerType type, std::function<void()> action) {
    if (marker) RemoveMarker();
    if (!markersManager) markersManager = Service<ui::MarkerManager>::Find();
    platform::Transform& target = worldMarker ? worldMarker->GetTransform() : GetTransform();
    if (markersManager) marker = markersManager->GetMarker(*this, target, type);
    if (worldMarker) {
        worldMarker->Setup(std::move(action), markersManager ? markersManager->Sprite(type) : std::string());
        worldMarker->SetActive(true);
    }
}

void ABuilding::RemoveMarker() {
    // Forgotten first: the arrow's hand-back would show the icon again.
    ui::Marker* old = marker;
    marker = nullptr;
    if (worldMarker) worldMarker->SetActive(false);
    if (old) {
        if (auto* manager = Service<ui::MarkerManager>::Find()) manager->Remove(old);
    }
}

void ABuilding::OpenBuildWindow() {
    if (!buildWindow) buildWindow = Service<BuildWindow>::Find();
    if (buildWindow) buildWindow->SetData(*this);
    RequestWindow(ui::WindowType::Build, ui::WindowButtonType::Open);
}

// The request is a component on this building's entity, so a building without an entity cannot ask
// for a window and the call is dropped.
void ABuilding::RequestWindow(ui::WindowType type, ui::WindowButtonType buttonType) {
    if (entity.IsNull()) return;
    World().Set<ui::OpenWindowComponent>(entity,
                                         ui::OpenWindowComponent{type, buttonType, ui::WindowMode::Single});
}

void ABuilding::OnZoneEnter(platform::TriggerCollider& collider) {
    if (!collider.GetSceneObject().CompareTag(kPlayerTag)) return;
    // Remembered so that Release can let the hero walk again if the building goes before the exit
    // arrives.
    heroInZone_ = true;
    OnOpenBuilding();
    if (player) player->canMove = false;
}

void ABuilding::OnZoneExit(platform::TriggerCollider& collider) {
    if (!collider.GetSceneObject().CompareTag(kPlayerTag)) return;
    heroInZone_ = false;
    OnCloseBuilding();
    if (player) player->canMove = true;
}

}  // namespace zorvic::buildings
