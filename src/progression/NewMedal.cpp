/*
 * Fills a medal window and has it opened. Create publishes the instance through Service and
 * OnDestroy withdraws it. Open sets the widgets first and requests the window last, skipping
 * widgets that are null. The rays' endless tween is shared state: Open starts it, and Close and
 * OnDestroy kill it.
 */
#include "progression/NewMedal.h"

#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Easing.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/WidgetTweens.h"
#include "progression/Medal.h"
#include "progression/MedalsData.h"
#include "stats/StatsData.h"
#include "ui/UiTweens.h"
#include "ui/WindowRequests.h"

namespace zorvic::progression {

void NewMedal::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "icon", icon);
    platform::ReadWidget(reader, "background", background, false);
    platform::ReadWidget(reader, "rays", rays, false);
    platform::ReadWidget(reader, "textStat", textStat);
}

void NewMedal::Create() {
    platform::Service<NewMedal>::Set(this);
}

void NewMedal::OnDestroy() {
    raysAnimation_.Kill();
    platform::Service<NewMedal>::Unset(this);
}

void NewMedal::Open(Medal& medal, const MedalsData& medalsData, const stats::StatsData* statsData) {
    // Open may come again without a Close, so the earlier turn ends before its handle is
    // overwritten.
    raysAnimation_.Kill();
    if (rays) {
        if (platform::TweenRunner* runner = ui::UiTweens()) {
            // A full turn ends on the angle it began with, so each restart is seamless: from 30
            // the target is -330, reached in 5 s at a steady 72 degrees per second.
            raysAnimation_ = platform::DoRotate(*runner, *rays, rays->rotation - 360.0f, kRaysTurnSeconds)
                                 .SetEase(platform::Ease::Linear)
                                 .SetLoops(-1, platform::LoopType::Restart);
        }
    }
    // statsData may be null; the icon then gets an empty sprite name.
    if (icon) icon->sprite = statsData ? statsData->Get(medal.GetStatType()).icon : std::string();
    if (background) background->color = medalsData.Color(medal.medalType);
    if (textStat) textStat->SetText(medal.GetDescription(statsData));
    ui::RequestOpen(ui::WindowType::NewMedal, ui::WindowMode::Additive, GetSceneObject().GetEntityWorld());
}

void NewMedal::Close() {
    AWindow::Close();
    raysAnimation_.Kill();
}

}  // namespace zorvic::progression
