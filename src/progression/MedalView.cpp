/*
 * Fills one reusable row from a medal and redraws its texts whenever that medal gains a level.
 * Init binds the row, and reclaiming or destroying it drops the binding. Widgets that were not
 * authored stay null and are skipped.
 */
#include "progression/MedalView.h"

#include "platform/scene/FieldReader.h"
#include "progression/Medal.h"
#include "progression/MedalsData.h"
#include "stats/StatsData.h"

namespace zorvic::progression {

MedalView::~MedalView() {
    Unsubscribe();
}

void MedalView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "icon", icon);
    ReadViewWidget(reader, "background", background);
    ReadViewWidget(reader, "description", description);
    ReadViewWidget(reader, "level", level);
}

void MedalView::Init(Medal& shown, const MedalsData& medalsData, const stats::StatsData* statsData) {
    // Comes before the assignment below because it also nulls medal; a row still bound to another
    // medal stops following it here.
    Unsubscribe();
    medal = &shown;
    statsData_ = statsData;
    // Icon and colour depend only on stat and tier, so they are set once, outside UpdateView.
    if (icon) icon->sprite = statsData ? statsData->Get(shown.GetStatType()).icon : std::string();
    if (background) background->color = medalsData.Color(shown.medalType);
    upgrade_ = shown.onUpgrade.Subscribe([this] { UpdateView(); });
    UpdateView();
}

void MedalView::UpdateView() {
    if (!medal) return;
    if (description) description->SetText(medal->GetDescription(statsData_));
    if (level) level->SetText(std::to_string(medal->level.Value()) + " / " + std::to_string(medal->maxLevel));
}

void MedalView::OnReclaim() {
    Unsubscribe();
    AView::OnReclaim();
}

void MedalView::Unsubscribe() {
    upgrade_.Reset();
    medal = nullptr;
}

}  // namespace zorvic::progression
