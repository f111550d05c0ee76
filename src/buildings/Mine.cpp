/*
 * Turns elapsed wall-clock seconds into stock and hands the stock to the wallet. OnCreate builds
 * the two stats and their upgrades, and OnFirstFrame attaches each upgrade to its stat. From then
 * on Process reads income and capacity through the stats. The flag isFull ties the rest together:
 * Process sets it along with the marker, and Collect or a changed capacity clears both. It is a
 * plain field that is not saved, so after a start a mine at its capacity finds out again in
 * Process that it is full.
 */
#include "buildings/Mine.h"

#include <nlohmann/json.hpp>
#include <string>

#include "balance/Mines.h"
#include "buildings/MineWindow.h"
#include "buildings/WhileAwayWindow.h"
#include "core/FloatExtension.h"
#include "core/IncomeHelper.h"
#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Text.h"
#include "ui/FlyingResourceViews.h"
#include "ui/WorldMarker.h"

namespace zorvic::buildings {

using core::FloatExtension;
using platform::Service;
using stats::StatType;
using stats::UpgradableStatModifier;

// Runs while the stats and upgrades still exist, because the window's rows and subscriptions refer
// to them. After OnDestroy this second call finds nothing left to release.
Mine::~Mine() {
    Forget();
}

void Mine::ReadFields(platform::FieldReader& reader) {
    ABuilding::ReadFields(reader);
    reader.ReadEnum("resourceType", resourceType, economy::ResourceTypeFieldNames());
    reader.ReadOptional("inHour", inHour);
    reader.ReadOptional("maxLevelUpgrades", maxLevelUpgrades);
    // The formulas' tables end two levels above the top one that is bought.
    if (maxLevelUpgrades < 0 || maxLevelUpgrades > balance::Mines::kTopLevel - 2)
        reader.Fail("maxLevelUpgrades",
                    "must be between 0 and " + std::to_string(balance::Mines::kTopLevel - 2));
    platform::ReadWidget(reader, "minedViewGo", minedViewGo, false);
    platform::ReadWidget(reader, "minedAmountView", minedAmountView, false);
}

// StatOf, UpgradeOf, Income and Capacity dereference what is created here, so none of them may be
// called earlier.
void Mine::OnCreate() {
    ABuilding::OnCreate();
    const std::string& object = GetSceneObject().name;
    minedResources.name = buildingData.name + "minedResources";
    lastRefresh.name = buildingData.name + "lastRefresh";
    income = std::make_unique<stats::Stat>("MineIncome" + object, StatType::MineIncome, 0.0f,
                                           inHour ? "/hour" : "/min");
    capacity = std::make_unique<stats::Stat>("MineCapacity" + object, StatType::MineCapacity, 0.0f);
    const economy::ResourceType kind = resourceType;
    // The resource kind and stat type are captured by value because the modifier keeps these
    // functions long after OnCreate returns.
    const auto upgrade = [kind](StatType type, const std::string& name) {
        return std::make_unique<UpgradableStatModifier>(
            name, type, [kind, type](int level) { return balance::Mines::GetValue(kind, type, level, 0); },
            [kind, type](int level) { return balance::Mines::GetCost(kind, type, level, 0); },
            stats::StatModType::Flat);
    };
    incomeUpgrade = upgrade(StatType::MineIncome, "MineIncome" + object);
    capacityUpgrade = upgrade(StatType::MineCapacity, "MineCapacity" + object);
    incomeUpgrade->maxLevel = maxLevelUpgrades;
    capacityUpgrade->maxLevel = maxLevelUpgrades;
    incomeUpgrade->source = capacityUpgrade->source = this;
    // More room in a full mine: the marker goes and production resumes.
    capacityChanged_ = capacity->OnValueUpdate.Subscribe([this](float value) {
        // The first value reported is only remembered: shownCapacity_ starts at -1, which marks
        // that nothing has been seen yet. After that a repeat of the same value is ignored, and a
        // different one, say 100 to 120, reopens the mine.
        if (value == shownCapacity_) return;
        const bool first = shownCapacity_ < 0;
        shownCapacity_ = value;
        if (first) return;
        isFull = false;
        RemoveMarker();
    });
}

void Mine::OnFirstFrame() {
    ABuilding::OnFirstFrame();
    for (UpgradableStatModifier* upgrade : {incomeUpgrade.get(), capacityUpgrade.get()}) {
        // The value for the current level is worked out before the modifier joins its stat. Both
        // stats start from a base of 0, so the flat upgrade supplies the amount.
        upgrade->UpdateValue();
        StatOf(upgrade->statType).AddModifier(*upgrade);
    }
    mineWindow = Service<MineWindow>::Find();
    UpdateLabel(false);
}

void Mine::OnDestroy() {
    Forget();
    ABuilding::OnDestroy();
}

void Mine::Forget() {
    // The window is shared by the mines, so it is cleared only when it is showing this one.
    if (auto* window = Service<MineWindow>::Find(); window && window->data == this) window->Forget();
    mineWindow = nullptr;
    capacityChanged_.Reset();
}

// Every type other than MineCapacity yields the income stat; UpgradeOf falls back the same way.
stats::Stat& Mine::StatOf(StatType type) const {
    return type == StatType::MineCapacity ? *capacity : *income;
}

UpgradableStatModifier& Mine::UpgradeOf(StatType type) const {
    return type == StatType::MineCapacity ? *capacityUpgrade : *incomeUpgrade;
}

void Mine::Process(std::int64_t totalSeconds) {
    const std::int64_t elapsed = totalSeconds - lastRefresh.Value();
    // Several frames fall within one second, and the clock can also be set back. Both end here
    // with the stamp untouched, and firstStep_ stays set until a step really has time to credit.
    if (elapsed <= 0) return;
    const bool first = firstStep_;
    firstStep_ = false;
    // The clock moves on whatever happens below: time unbuilt or full is never credited.
    lastRefresh.SetValue(totalSeconds);
    if (!IsBuilt() || isFull) {
        if (first && IsBuilt()) {
            // A built mine that is already full on its first step still reports its time away,
            // with a gain of 0 and the full flag.
            if (auto* away = Service<WhileAwayWindow>::Find()) away->Report(*this, 0, elapsed, true);
        }
        return;
    }
    const float before = minedResources.Value();
    // Income is brought to a per-second rate. At 120 an hour, 30 seconds at a gameScale of 1 add
    // 1; at 120 a minute they add 60.
    const float perSecond = Income() / (inHour ? 3600.0f : 60.0f);
    float stock = before + perSecond * static_cast<float>(elapsed) * core::IncomeHelper::gameScale;
    const float room = Capacity();
    const bool filled = stock > room;
    // The stock is cut to the capacity before it is stored. With 95 in stock, 60 produced and room
    // for 100, it ends at 100, and the away report below gets a gain of 5, not 60.
    if (filled) stock = room;
    minedResources.SetValue(stock);
    if (filled) {
        isFull = true;
        // isFull makes later steps return early, so the marker is created once per filling.
        CreateMarker(ui::MarkerType::Mine, [this] { CollectFromMarker(); });
    }
    UpdateLabel(true);
    if (first) {
        if (auto* away = Service<WhileAwayWindow>::Find())
            away->Report(*this, stock - before, elapsed, filled);
    }
}

// Shared by the window's collect button and the marker tap. Clearing isFull lets the next Process
// step produce again, starting from the stamp that kept moving while the mine was full.
void Mine::Collect() {
    const float stock = minedResources.Value();
    economy::ResourcesData* wallet =
        player ? &player->resourcesData : Service<economy::ResourcesData>::Find();
    if (wallet) *wallet += economy::Cost{{resourceType, stock}};
    minedResources.SetValue(0);
    isFull = false;
    RemoveMarker();
    UpdateLabel(true);
}

void Mine::CollectFromMarker() {
    // Where the marker is on the screen, before it goes.
    platform::Vector3 from(0);
    if (const platform::Camera* camera = platform::Camera::Main()) {
        // Without a marker the flight starts at the building itself, and without a main camera at
        // the zero point.
        const platform::Transform& at = worldMarker ? worldMarker->GetTransform() : GetTransform();
        from = camera->WorldToScreenPoint(at.Position());
    }
    Collect();
    // The flight is only for show; Collect has already paid the wallet.
    if (auto* flying = Service<ui::FlyingResourceViews>::Find()) flying->Animate(resourceType, from);
}

void Mine::UpdateLabel(bool shortStock) {
    if (!minedAmountView) return;
    const float stock = minedResources.Value();
    // Only the stock switches format; the capacity is written the same way in both cases.
    const std::string shown = shortStock ? FloatExtension::NiceNumber(stock) : FloatExtension::Format(stock);
    minedAmountView->SetText(economy::SpriteTag(economy::ResourceTypeName(resourceType)) + " " + shown + "/" +
                             FloatExtension::Format(Capacity()));
}

void Mine::Describe(nlohmann::json& summary) {
    ABuilding::Describe(summary);
    // Entries are keyed by building name, so mines need distinct names to appear separately.
    summary["mines"][buildingData.name] = {
        {"stock", minedResources.Value()}, {"capacity", Capacity()}, {"income", Income()}};
}

void Mine::SetState() {
    ABuilding::SetState();
    const bool built = IsBuilt();
    if (interactableZone) interactableZone->SetActive(built);
    if (minedViewGo) minedViewGo->SetActive(built);
}

void Mine::SetVisual(bool built) {
    ABuilding::SetVisual(built);
    if (!built) return;
    for (std::size_t i = 0; i < buildingData.visuals.size(); ++i) {
        // Once built, the visual at index 1 is the one shown: of three, the first and third are
        // switched off. Empty entries are skipped but still count as positions.
        if (buildingData.visuals[i]) buildingData.visuals[i]->SetActive(i == 1);
    }
}

void Mine::OnOpenBuilding() {
    if (!IsBuilt()) {
        OpenBuildWindow();
        return;
    }
    // The window may not have been registered yet when OnFirstFrame looked for it, so it is looked
    // up again here.
    if (!mineWindow) mineWindow = Service<MineWindow>::Find();
    if (mineWindow) mineWindow->Open(*this);
}

void Mine::OnCloseBuilding() {
    RequestWindow(IsBuilt() ? ui::WindowType::Mine : ui::WindowType::Build, ui::WindowButtonType::Close);
}

}  // namespace zorvic::buildings
