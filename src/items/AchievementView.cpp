/*
 * Fills the widgets of one goal from its reward modifier, the stat's display data and the progress
 * so far. ReadFields finds the widgets and SetData writes to those that were found, so a layout
 * may leave some out. SetData can be called again for another goal on the same view.
 */
#include "items/AchievementView.h"

#include "core/FloatExtension.h"
#include "items/Goal.h"
#include "platform/scene/FieldReader.h"
#include "stats/StatsData.h"

namespace zorvic::items {

using core::FloatExtension;

void AchievementView::ReadFields(platform::FieldReader& reader) {
    // The base goes first because the paths below are looked up inside the widget it reads.
    AView::ReadFields(reader);
    ReadViewWidget(reader, "icon", icon, false);
    ReadViewWidget(reader, "iconBackground", iconBackground, false);
    ReadViewWidget(reader, "name", name, false);
    ReadViewWidget(reader, "value", value, false);
    ReadViewWidget(reader, "achievementProgress", achievementProgress, false);
    ReadViewWidget(reader, "permanentBonus", permanentBonus, false);
    ReadViewWidget(reader, "imageCompleted", imageCompleted, false);
}

void AchievementView::SetData(const Goal& goal, const stats::StatsData* statsData, float toolGoalsAchieved) {
    // A goal without a reward leaves the widgets as they were, with whatever an earlier goal put
    // there.
    if (!goal.statModifier) return;
    const stats::StatModifier& reward = *goal.statModifier;
    // Without stats data the icon is cleared, the name falls back to the stat type's identifier
    // and the background keeps its colour.
    const stats::StatData* data = statsData ? &statsData->Get(reward.statType) : nullptr;
    if (icon) icon->sprite = data ? data->icon : std::string();
    if (name) name->SetText(data ? data->name : std::string(stats::StatTypeIdentifier(reward.statType)));
    if (iconBackground && data) iconBackground->color = data->color;
    if (value) value->SetText("+" + FloatExtension::Format(reward.value) + reward.suffix);
    if (permanentBonus) permanentBonus->SetActive(goal.passive);
    // Meeting the goal exactly counts as reached. With a goal of 100, 40 gathered shows both
    // numbers and a clear mark; 100 gathered empties the text and shows the mark.
    const bool reached = toolGoalsAchieved >= goal.goal;
    if (achievementProgress) {
        achievementProgress->SetText(reached ? std::string()
                                             : FloatExtension::Format(toolGoalsAchieved) + "/" +
                                                   FloatExtension::Format(goal.goal));
    }
    if (imageCompleted) imageCompleted->color.a = reached ? 1.0f : 0.0f;
}

}  // namespace zorvic::items
