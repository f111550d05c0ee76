// AchievementNotify: the panel that slides in when an equipped tool reaches a
// goal: in to the left edge in 0.6 s (a slight overshoot), out again 5 s later
// (real time). It listens to the hero's inventory for reached goals.
//
// Authored: "panelAchievment" (the sliding panel), "view" (the object holding
// the panel's AchievementView).
#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldReader.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widget.h"

namespace zorvic::stats {
class StatsData;
}

namespace zorvic::items {

class AchievementView;
struct Goal;

class AchievementNotify : public platform::Behaviour {
public:
    static constexpr float kShownX = 0;
    static constexpr float kHiddenX = -800;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kShowSeconds = 5;

    platform::Widget* panelAchievment = nullptr;
    AchievementView* view = nullptr;

    void ReadFields(platform::FieldReader& reader);
    void Show(const Goal& goal, const stats::StatsData* statsData, float toolGoalsAchieved);
    // How many goals it has announced.
    int Shown() const { return shown_; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    platform::Subscription reached_;
    platform::Tween slide_;
    platform::Tween hide_;
    int shown_ = 0;
};

}  // namespace zorvic::items
