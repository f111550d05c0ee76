// MedalView: one row of the medals window: the stat's icon on the tier's
// colour, the medal's description (its value now and, in green, after the
// next level) and "level / 100". It follows the medal's level-ups while shown.
//
// Authored: AView's "widget" and the paths in it: "icon", "background",
// "description", "level".
#pragma once

#include "platform/base/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AView.h"

namespace zorvic::stats {
class StatsData;
}

namespace zorvic::progression {

class Medal;
class MedalsData;

class MedalView : public ui::AView {
public:
    platform::Image* icon = nullptr;
    platform::Image* background = nullptr;
    platform::Text* description = nullptr;
    platform::Text* level = nullptr;
    Medal* medal = nullptr;

    ~MedalView() override;

    void ReadFields(platform::FieldReader& reader);

    void Init(Medal& shown, const MedalsData& medalsData, const stats::StatsData* statsData);
    void UpdateView();
    void OnReclaim() override;

private:
    void Unsubscribe();

    platform::Subscription upgrade_;
    const stats::StatsData* statsData_ = nullptr;  // names the stat for the player
};

}  // namespace zorvic::progression
