/*
 * Runs the medal shop: a tab click rebuilds the rows and price for its tier, and the buy button
 * pays, then levels one random medal. Create sets up the row pool and tabs, and the first frame
 * builds the medal table and marks the window ready. The saved purchase counters drive the price,
 * separately from the medals' own levels. A purchase does not rebuild the rows, because each row
 * follows its own medal.
 */
#include "progression/MedalsWindow.h"

#include <nlohmann/json.hpp>

#include "balance/Medals.h"
#include "core/RunSummary.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "platform/widgets/CanvasHost.h"
#include "progression/NewMedal.h"
#include "stats/StatsData.h"

namespace zorvic::progression {

using balance::MedalType;
using platform::Service;

namespace {

// A registered StatsData service wins over the player's own table. With neither, the result is
// null and the rows fall back to the modifiers' names and an empty icon.
const stats::StatsData* StatDisplay(hero::Player* player) {
    if (const auto* authored = Service<stats::StatsData>::Find()) return authored;
    return player ? &player->playerStats.statsData : nullptr;
}

}  // namespace

void MedalsWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    reader.ReadTemplate("medalView", medalView, false);
    if (reader.Has("data")) data.ReadFields(reader.Object("data"));
    platform::ReadWidget(reader, "bronze", bronze);
    platform::ReadWidget(reader, "silver", silver);
    platform::ReadWidget(reader, "gold", gold);
    platform::ReadWidget(reader, "buyRandom", buyRandom);
    platform::ReadWidget(reader, "costView", costView);
    platform::ReadWidget(reader, "root", root);
}

void MedalsWindow::Create() {
    Service<MedalsWindow>::Set(this);
    // The pool takes its template name here, so medalView must have been read by now.
    pool_ = std::make_unique<core::Pool<MedalView>>(medalView);
    if (bronze) bronze->onClick.Add([this] { ShowTier(MedalType::Bronze); });
    if (silver) silver->onClick.Add([this] { ShowTier(MedalType::Silver); });
    if (gold) gold->onClick.Add([this] { ShowTier(MedalType::Gold); });
}

void MedalsWindow::OnFirstFrame() {
    player_ = Service<hero::Player>::Find();
    // Without a player no medals are built and ready_ stays false, which makes RefreshView do
    // nothing.
    if (!player_) return;
    data.Init(player_->playerStats);
    ready_ = true;
    if (auto* summary = Service<core::RunSummary>::Find()) {
        // Totals are computed when the summary asks for them, so they include levels bought after
        // this frame.
        summary_ = summary->onDescribe.Subscribe([this](nlohmann::json& out) {
            nlohmann::json medals = nlohmann::json::object();
            for (const MedalType tier : MedalsData::kTiers)
                medals[std::string(MedalTypeName(tier))] = data.TotalLevels(tier);
            out["medals"] = medals;
        });
    }
    ShowTier(MedalType::Bronze);
}

void MedalsWindow::OnDestroy() {
    Service<MedalsWindow>::Unset(this);
}

core::SavableInt& MedalsWindow::Bought(MedalType tier) {
    switch (tier) {
        case MedalType::Silver:
            return silverBought;
        case MedalType::Gold:
            return goldBought;
        case MedalType::Bronze:
            break;
    }
    return bronzeBought;
}

// The tabs call this without checking ready_. Before data.Init the lists are empty, so a click
// then shows a price and no rows.
void MedalsWindow::ShowTier(MedalType tier) {
    InitViews(data.Medals(tier), tier, Bought(tier));
}

// The counter passed in must be the tier's own: the price shown comes from it, while BuyRandom
// charges by Bought(medalType).
void MedalsWindow::InitViews(MedalsData::MedalList& medals, MedalType medalType,
                             core::SavableInt& boughtCounter) {
    CleanViews();
    shown_ = medalType;
    if (buyRandom) {
        // The handler captures the tier, so the previous one must go first; otherwise one click
        // would buy from every tier shown so far.
        buyRandom->onClick.Clear();
        buyRandom->onClick.Add([this, &medals, medalType] { BuyRandom(medals, medalType); });
    }
    cost = balance::Medals::GetCost(medalType, boughtCounter.Value());
    ShowCost();
    if (!pool_ || !root) return;
    const stats::StatsData* display = StatDisplay(player_);
    for (const auto& medal : medals) {
        MedalView* view = pool_->Get(&GetTransform());
        view->AttachTo(*root);
        // Pooled rows may come back in any order. Moving each to the end as it is filled makes the
        // rows follow the medal list.
        view->Root().SetAsLastSibling();
        view->Init(*medal, data, display);
        medalViews.push_back(view);
    }
    // The chosen tab stands out.
    for (const auto& [tab, tier] : {std::pair{bronze, MedalType::Bronze},
                                    std::pair{silver, MedalType::Silver}, std::pair{gold, MedalType::Gold}}) {
        if (tab) tab->scale = platform::Vector3(tier == medalType ? 1.08f : 0.94f);
    }
}

economy::Cost MedalsWindow::GetCost(MedalType medalType) {
    return balance::Medals::GetCost(medalType, Bought(medalType).Value());
}

// Price and counter are settled before the draw, so a draw that lands on a capped medal still
// counts as a purchase and returns true. False means nothing was spent.
bool MedalsWindow::BuyRandom(MedalsData::MedalList& medals, MedalType medalType) {
    if (!player_) player_ = Service<hero::Player>::Find();
    if (!player_ || medals.empty()) return false;
    economy::ResourcesData& wallet = player_->resourcesData;
    core::SavableInt& counter = Bought(medalType);
    // Worked out afresh from the counter, as cost may hold the price of another tier.
    cost = balance::Medals::GetCost(medalType, counter.Value());
    if (!(wallet >= cost)) return false;
    wallet -= cost;
    counter.SetValue(counter.Value() + 1);
    // The counter has risen, so this is the next purchase's price, which ShowCost displays below.
    cost = balance::Medals::GetCost(medalType, counter.Value());
    platform::Random& random = Service<platform::Random>::Get();
    // The upper bound has to be exclusive to stay inside the vector: with seven medals, Range(0,
    // 7) must give 0 to 6.
    Medal& chosen = *medals[static_cast<std::size_t>(random.Range(0, static_cast<int>(medals.size())))];
    // AddLevel notifies the medal's row before the pop-up opens.
    if (chosen.AddLevel()) {
        if (auto* popUp = Service<NewMedal>::Find()) popUp->Open(chosen, data, StatDisplay(player_));
    }
    ShowCost();
    return true;
}

void MedalsWindow::ShowCost() {
    if (!costView) return;
    // Without a player there is no wallet to compare against, so the price is shown plain.
    costView->SetText(player_
                          ? economy::CostExtensions::ToColoredCost(cost, player_->resourcesData, false, false)
                          : economy::CostExtensions::ToStringCost(cost, false));
}

void MedalsWindow::Open() {
    // Rebuilds the rows and price before the window opens, so the colouring reflects the current
    // wallet.
    RefreshView();
    AWindow::Open();
}

void MedalsWindow::RefreshView() {
    if (ready_) ShowTier(shown_);
}

void MedalsWindow::CleanViews() {
    // Needs no null check on pool_: medalViews only gains rows once the pool exists.
    for (MedalView* view : medalViews) pool_->Reclaim(view);
    medalViews.clear();
}

}  // namespace zorvic::progression
