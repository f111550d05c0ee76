// StatView: one stat row: the stat's icon, name and colour (the hero's stat
// display table) and a value: a hero stat's text, or an item modifier's text,
// with the value after the next level in green when it differs. On an item
// page an optional comparison shows how the stat differs from the item worn in
// that slot (green better, red worse).
//
// Authored: AView's "widget" and the paths in it: "background", "icon",
// "value", "name", "compare" (optional); "statType" for rows that always
// show one hero stat.
#pragma once

#include <optional>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "stats/Stat.h"
#include "stats/StatModifier.h"
#include "stats/StatType.h"
#include "ui/AView.h"

namespace zorvic::buildings {

class StatView : public ui::AView {
public:
    stats::StatType statType = stats::StatType::Attack;
    platform::Image* background = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* value = nullptr;
    platform::Text* name = nullptr;
    platform::Text* compare = nullptr;
    stats::Stat* stat = nullptr;
    stats::StatModifier* modifier = nullptr;

    void ReadFields(platform::FieldReader& reader);

    void Init(stats::Stat& shown);
    // With preview, the value the modifier would have at level + 1 (when it differs).
    void Init(stats::StatModifier& shown, bool preview, int level);
    void RefreshView();
    // The difference to the worn item's stat; nothing shown without one.
    void SetComparison(std::optional<float> difference);

    void OnReclaim() override;

    // "+5" green, "-3" red.
    static std::string ComparisonText(float difference, const std::string& suffix);

private:
    void ShowLook(stats::StatType type);

    bool preview_ = false;
    int level_ = 0;
};

}  // namespace zorvic::buildings
