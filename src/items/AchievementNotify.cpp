/*
 * Turns the inventory's goal event into a timed slide of one panel. OnCreate parks the panel at
 * its hidden position and puts the view inside it, OnFirstFrame subscribes, and each event then
 * runs Show, which fills the view and starts the movement. The tween handles slide_ and hide_ are
 * shared between announcements, so a new goal can take over from one still on screen.
 */
#include "items/AchievementNotify.h"

#include "items/AchievementView.h"
#include "items/Inventory.h"
#include "items/Tool.h"
#include "platform/base/Service.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/WidgetTweens.h"
#include "stats/StatsData.h"
#include "ui/UiTweens.h"

namespace zorvic::items {

void AchievementNotify::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "panelAchievment", panelAchievment);
    reader.ReadReference("view", view);
}

void AchievementNotify::OnCreate() {
    if (panelAchievment) panelAchievment->rect.anchoredPosition.x = kHiddenX;
    // The view's widgets are shown inside the sliding panel.
    if (view && panelAchievment) view->AttachTo(*panelAchievment);
}

void AchievementNotify::OnFirstFrame() {
    auto* inventory = platform::Service<Inventory>::Find();
    if (!inventory) return;
    // The stats are looked up at each event and may be null, which the view accepts. The
    // subscription is kept in a member so that it outlives this call.
    reached_ = inventory->hero.onGoalReached.Subscribe([this](const Tool&, const Goal& goal, float achieved) {
        Show(goal, platform::Service<stats::StatsData>::Find(), achieved);
    });
}

void AchievementNotify::Show(const Goal& goal, const stats::StatsData* statsData, float toolGoalsAchieved) {
    // Counted before the checks below, so a goal counts even with no view or panel to show it.
    ++shown_;
    if (view) view->SetData(goal, statsData, toolGoalsAchieved);
    if (!panelAchievment) return;
    // Both are stopped first, or the earlier announcement's pending hide would pull the panel away
    // too soon. The panel's position is not reset, so the new slide starts from where it is now.
    slide_.Kill();
    hide_.Kill();
    platform::TweenRunner* tweens = ui::UiTweens();
    if (!tweens) {
        panelAchievment->rect.anchoredPosition.x = kShownX;
        return;
    }
    slide_ = platform::DoAnchorPosX(*tweens, *panelAchievment, kShownX, kSlideSeconds)
                 .SetEase(platform::Ease::OutBack)
                 .SetUpdate(true);
    // The delay runs from this call and not from the end of the slide in: in from 0 to 0.6 s, out
    // from 5 to 5.6 s.
    hide_ = tweens->DelayedCall(kShowSeconds, [this] {
        if (platform::TweenRunner* runner = ui::UiTweens()) {
            // Stored in slide_ as well, so a goal reached during the way out can stop this
            // movement.
            slide_ = platform::DoAnchorPosX(*runner, *panelAchievment, kHiddenX, kSlideSeconds)
                         .SetEase(platform::Ease::OutBack)
                         .SetUpdate(true);
        }
    });
}

}  // namespace zorvic::items
