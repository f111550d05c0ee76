// ABuilding: what every building of the world shares. A building starts
// unbuilt; while it is available the hero walking into its zone sees its price
// in the build window and can build it once for resources; from then on the
// zone opens the building's own window (what that is, each kind says in
// OnOpenBuilding / OnCloseBuilding), and leaving closes it. Standing in the
// zone stops the hero from walking off to targets by itself (canMove).
//
// A building that names another in unlockBuildingName stays hidden (no zone,
// no price, no marker) until that one is built; it appears the moment that
// happens, without a restart. A name that matches no building keeps it hidden
// for good.
//
// Saved: name + "isBuilded" and name + "_level" (name = buildingData.name).
// A headless run's summary lists every building under "buildings" (name ->
// built, level).
//
// Authored fields (scene data): "buildingData" (BuildingData), "handCost"
// (resource name -> amount), "unlockBuildingName", "interactableZone" (a
// child with a TriggerZone), "lockedState" and "unlockedState" (the unbuilt
// and built looks), "worldMarker" (a child with a WorldMarker), and in the
// building's own world canvas "costObject" (the price holder), "costView"
// (the price text) and "nameView" (the name shown over the price).
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "buildings/BuildingData.h"
#include "core/Savable.h"
#include "economy/Cost.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "ui/IMarkable.h"
#include "ui/MarkerType.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowType.h"

namespace zorvic::economy {
class ResourcesData;
}  // namespace zorvic::economy

namespace zorvic::platform {
class Text;
class TriggerCollider;
class TriggerZone;
class Widget;
class World;
}  // namespace zorvic::platform

namespace zorvic::hero {
class Player;
}

namespace zorvic::ui {
class Marker;
class MarkerManager;
class WorldMarker;
}  // namespace zorvic::ui

namespace zorvic::buildings {

class BuildWindow;

class ABuilding : public platform::Behaviour, public ui::IMarkable {
public:
    ~ABuilding() override;

    void ReadFields(platform::FieldReader& reader);

    BuildingData buildingData;
    platform::Text* costView = nullptr;
    platform::Text* nameView = nullptr;
    platform::Widget* costObject = nullptr;
    platform::SceneObject* lockedState = nullptr;
    platform::SceneObject* unlockedState = nullptr;
    platform::SceneObject* interactableZone = nullptr;
    platform::Entity entity;
    std::string unlockBuildingName;
    core::SavableBool isBuilded{""};
    economy::Cost cost;
    BuildWindow* buildWindow = nullptr;
    hero::Player* player = nullptr;
    ui::MarkerManager* markersManager = nullptr;
    ui::Marker* marker = nullptr;
    ui::WorldMarker* worldMarker = nullptr;
    economy::Cost handCost;  // authored, in resource order
    core::SavableInt level{""};
    ABuilding* lockBuild = nullptr;
    // Raised when this building is built; the buildings it unlocks listen.
    platform::Event<> onBuild;

    // The world icon (IMarkable): the screen-edge arrow hides it while it shows.
    void SetVisible(bool visible) override;
    virtual void SetState();
    virtual void SetVisual(bool built);
    virtual void OnOpenBuilding() = 0;
    virtual void OnCloseBuilding() = 0;
    // Builds when CanUpgrade; whether it did.
    virtual bool TryUpgrade();

    bool IsBuilt() { return isBuilded.Value(); }
    bool isAvailable() const;
    // The wallet holds the price and the building is available.
    bool CanUpgrade();
    void Unlock();
    void CreateMarker(ui::MarkerType type, std::function<void()> action);
    void RemoveMarker();
    bool HasMarker() const { return marker != nullptr; }
    // The hero stands in the zone (as of the last trigger step).
    bool HeroInZone() const { return heroInZone_; }
    platform::TriggerZone* Zone() const { return zone_; }
    // The coloured price against the hero's wallet; made again only when the
    // price or what of it the wallet affords changed (views ask every few frames).
    const std::string& ColoredCost() const;
    // What the run's summary tells of the building.
    virtual void Describe(nlohmann::json& summary);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // For the kinds' zone handlers: the build window on this building, and
    // window requests (mode Single) from this building's entity.
    void OpenBuildWindow();
    void RequestWindow(ui::WindowType type, ui::WindowButtonType buttonType);
    platform::World& World() const;

private:
    void OnZoneEnter(platform::TriggerCollider& collider);
    void OnZoneExit(platform::TriggerCollider& collider);
    void Release();

    platform::TriggerZone* zone_ = nullptr;
    platform::Subscription enter_;
    platform::Subscription exit_;
    platform::Subscription unlock_;
    platform::Subscription summary_;
    platform::LifetimeWatch lockAlive_;
    bool heroInZone_ = false;
    // What the last coloured price was made from: each entry and whether it was affordable.
    struct ColoredEntry {
        economy::ResourceType type;
        float amount;
        bool affordable;
        bool operator==(const ColoredEntry&) const = default;
    };
    mutable std::vector<ColoredEntry> coloredFrom_;
    mutable const economy::ResourcesData* coloredWallet_ = nullptr;
    mutable bool coloredMade_ = false;
    mutable std::string coloredCost_;
};

}  // namespace zorvic::buildings
