/*
 * Fills a stat row from either a hero stat or an item modifier. Each Init stores its source,
 * clears the other one, sets the look, hides the comparison and writes the value. RefreshView
 * later reads the same source again, so the stat or modifier must outlive its use by the row;
 * OnReclaim drops both pointers.
 */
#include "buildings/StatView.h"

#include <cmath>

#include "core/FloatExtension.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "stats/StatsData.h"

namespace zorvic::buildings {

using core::FloatExtension;

void StatView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "background", background, false);
    ReadViewWidget(reader, "icon", icon, false);
    ReadViewWidget(reader, "value", value);
    ReadViewWidget(reader, "name", name, false);
    ReadViewWidget(reader, "compare", compare, false);
    std::string type;
    if (reader.ReadOptional("statType", type)) {
        const auto parsed = stats::ParseStatType(type);
        if (!parsed) reader.Fail("statType", "\"" + type + "\" is not a stat");
        statType = *parsed;
    }
}

void StatView::ShowLook(stats::StatType type) {
    statType = type;
    const stats::StatsData* display = platform::Service<stats::StatsData>::Find();
    // The display table is optional: without it the sprite is cleared, the name falls back to the
    // stat's identifier and the background keeps its colour.
    const stats::StatData* data = display ? &display->Get(type) : nullptr;
    if (icon) icon->sprite = data ? data->icon : std::string();
    if (name) name->SetText(data ? data->name : std::string(stats::StatTypeIdentifier(type)));
    if (background && data) background->color = data->color;
}

void StatView::Init(stats::Stat& shown) {
    stat = &shown;
    modifier = nullptr;
    ShowLook(shown.statType);
    SetComparison(std::nullopt);
    RefreshView();
}

void StatView::Init(stats::StatModifier& shown, bool preview, int level) {
    modifier = &shown;
    stat = nullptr;
    // Kept so that a later RefreshView, which takes no arguments, can work out the next level's
    // value again.
    preview_ = preview;
    level_ = level;
    ShowLook(shown.statType);
    // Drops a comparison left from the row's earlier use, so a caller that wants one sets it after
    // Init.
    SetComparison(std::nullopt);
    RefreshView();
}

void StatView::RefreshView() {
    if (!value) return;
    if (stat) {
        value->SetText(stat->ToString());
        return;
    }
    if (!modifier) return;
    std::string text = modifier->ToString();
    // A modifier without a getValue function has no next level to show, and an unchanged value
    // adds nothing. A value of 5 that becomes 7 gets the 7 appended in brackets.
    if (preview_ && modifier->getValue) {
        const float next = modifier->GetNextLevelValue(level_);
        if (next != modifier->value) text += " <color=#00DD00>(" + FloatExtension::Format(next) + ")";
    }
    value->SetText(text);
}

std::string StatView::ComparisonText(float difference, const std::string& suffix) {
    // Differences under 0.0001 count as equal, so float rounding does not show as a gain or a
    // loss.
    if (std::abs(difference) < 1e-4f) return "<color=#B0B0B0>=</color>";
    const bool better = difference > 0;
    // Only a gain needs its sign written here; a loss brings the minus with the formatted number.
    return std::string(better ? "<color=#44DD44>+" : "<color=#FF5A4A>") + FloatExtension::Format(difference) +
           suffix + "</color>";
}

void StatView::SetComparison(std::optional<float> difference) {
    if (!compare) return;
    compare->SetActive(difference.has_value());
    // The suffix comes from the modifier, so a row showing a hero stat compares without one.
    compare->SetText(difference ? ComparisonText(*difference, modifier ? modifier->suffix : std::string())
                                : std::string());
}

void StatView::OnReclaim() {
    stat = nullptr;
    modifier = nullptr;
    AView::OnReclaim();
}

}  // namespace zorvic::buildings
