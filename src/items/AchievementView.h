// AchievementView: one goal of a tool, on the tool's page and in the pop-up
// that announces a reached goal: the reward stat's icon, name and colour, its
// value ("+4"), whether it stays for good, the progress (gathered / goal, empty
// once reached) and the completed mark (clear until then).
//
// Authored: AView's "widget" and the paths in it: "icon", "iconBackground",
// "name", "value", "achievementProgress", "permanentBonus", "imageCompleted".
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AView.h"

namespace zorvic::stats {
class StatsData;
}

namespace zorvic::items {

struct Goal;

class AchievementView : public ui::AView {
public:
    platform::Image* icon = nullptr;
    platform::Image* iconBackground = nullptr;
    platform::Text* name = nullptr;
    platform::Text* value = nullptr;
    platform::Text* achievementProgress = nullptr;
    platform::Widget* permanentBonus = nullptr;
    platform::Image* imageCompleted = nullptr;

    void ReadFields(platform::FieldReader& reader);
    void SetData(const Goal& goal, const stats::StatsData* statsData, float toolGoalsAchieved);
};

}  // namespace zorvic::items
