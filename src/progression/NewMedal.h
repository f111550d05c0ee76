// NewMedal: the small window that celebrates a medal level: the stat's icon
// on the tier's colour over rays turning once every 5 s, and the medal's
// description. It opens over whatever is open; its button closes it.
//
// Authored: AWindow's fields, "icon", "background", "rays", "textStat".
#pragma once

#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AWindow.h"

namespace zorvic::stats {
class StatsData;
}

namespace zorvic::progression {

class Medal;
class MedalsData;

class NewMedal : public ui::AWindow {
public:
    static constexpr float kRaysTurnSeconds = 5;

    platform::Image* icon = nullptr;
    platform::Image* background = nullptr;
    platform::Image* rays = nullptr;
    platform::Text* textStat = nullptr;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;

    // Shows the medal and asks the window system to open the window on top.
    void Open(Medal& medal, const MedalsData& medalsData, const stats::StatsData* statsData);
    using AWindow::Open;
    // Also stops the rays.
    void Close() override;
    void RefreshView() override {}

    bool RaysTurning() const { return raysAnimation_.IsActive(); }

protected:
    void OnDestroy() override;

private:
    platform::Tween raysAnimation_;
};

}  // namespace zorvic::progression
