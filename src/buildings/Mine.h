// Mine: a building that fills with one resource over real time, also while
// the game is closed, up to its capacity. Every frame it is handed the wall
// clock (IDiffProcessable) and credits the whole seconds since its saved time
// stamp, which moves on even while it is unbuilt or full: that time is never
// credited later, so a mine produces nothing for the time before it was built
// or while it stood full. The first step after a start therefore credits all
// the time the game was closed.
//
// Full, it stops and shows a marker; tapping it empties the mine into the
// wallet with the icons flying to the HUD. Emptying from the mine window does
// the same without the flight; raising the capacity of a full mine takes the
// marker away and production resumes.
//
// Its two upgrades, income then capacity, are flat modifiers of its own two
// stats, priced and valued by the mine formulas for its resource (wood and
// stone mines in gold); both stop at maxLevelUpgrades. Income counts per hour
// (inHour) or per minute.
//
// A headless run's summary lists it under "mines" too (name -> stock,
// capacity, income).
//
// Saved: name + "minedResources", name + "lastRefresh", and the two levels
// under "MineIncome" / "MineCapacity" + the scene object's name. Authored:
// ABuilding's fields, "resourceType", "inHour", "maxLevelUpgrades", and in
// the building's canvas "minedViewGo" (the stock label's holder) and
// "minedAmountView" (the label).
#pragma once

#include <cstdint>
#include <memory>

#include "buildings/ABuilding.h"
#include "core/IDiffProcessable.h"
#include "economy/ResourceType.h"
#include "stats/Stat.h"
#include "stats/UpgradableStatModifier.h"

namespace zorvic::buildings {

class MineWindow;

class Mine : public ABuilding, public core::IDiffProcessable {
public:
    static constexpr int kDefaultMaxLevel = 200;

    ~Mine() override;

    void ReadFields(platform::FieldReader& reader);

    platform::Text* minedAmountView = nullptr;
    platform::Widget* minedViewGo = nullptr;
    economy::ResourceType resourceType = economy::ResourceType::Wood;
    core::SavableFloat minedResources{"", 0};
    core::SavableLong lastRefresh{""};
    std::unique_ptr<stats::Stat> income;
    std::unique_ptr<stats::Stat> capacity;
    std::unique_ptr<stats::UpgradableStatModifier> incomeUpgrade;
    std::unique_ptr<stats::UpgradableStatModifier> capacityUpgrade;
    MineWindow* mineWindow = nullptr;
    bool isFull = false;
    int maxLevelUpgrades = kDefaultMaxLevel;
    bool inHour = true;

    stats::Stat& StatOf(stats::StatType type) const;
    stats::UpgradableStatModifier& UpgradeOf(stats::StatType type) const;
    float Income() const { return income->Value(); }
    float Capacity() const { return capacity->Value(); }

    void Process(std::int64_t totalSeconds) override;
    // Empties the stock into the wallet.
    void Collect();
    // The player's tap on the full-mine marker: empties it and flies the icons.
    void CollectFromMarker();

    void Describe(nlohmann::json& summary) override;
    void SetState() override;
    void SetVisual(bool built) override;
    void OnOpenBuilding() override;
    void OnCloseBuilding() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void UpdateLabel(bool shortStock);
    void Forget();

    platform::Subscription capacityChanged_;
    float shownCapacity_ = -1;
    bool firstStep_ = true;
};

}  // namespace zorvic::buildings
