/*
 * Draws a tool item, with its tier colour on the frames and its goal progress as stars. OnCreate
 * collects the images under panelStars, and Show colours the frames and compares each goal with
 * the amount achieved. The star list has to be filled before Show runs, or no star is updated.
 */
#include "buildings/ToolItemView.h"

#include <algorithm>

#include "items/ItemConfig.h"
#include "items/Tool.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::buildings {

void ToolItemView::ReadFields(platform::FieldReader& reader) {
    ItemView::ReadFields(reader);
    ReadViewWidget(reader, "panelStars", panelStars, false);
    ReadViewWidget(reader, "fullStar", fullStar, false);
}

void ToolItemView::OnCreate() {
    // Cleared so that a second call does not list the same images twice. Without a panel the list
    // stays empty and Show's star loop does nothing.
    stars.clear();
    if (!panelStars) return;
    for (const auto& child : panelStars->Children()) {
        if (auto* star = dynamic_cast<platform::Image*>(child.get())) stars.push_back(star);
    }
}

void ToolItemView::Show() {
    const auto* tool = dynamic_cast<const items::Tool*>(item);
    if (!tool) return;
    const platform::Color color = tool->data ? tool->data->color : platform::Color{0.7f, 0.7f, 0.72f, 1};
    if (icon) icon->sprite = tool->icon;
    if (frame) frame->color = color;
    if (typeFrame) typeFrame->color = color;
    if (levelFrame) levelFrame->color = Mix(color, {1, 1, 1, 1}, 0.4f);
    if (lightFrame) {
        const float brightness = tool->tier >= 6 ? 2.0f : 1.0f;
        // From tier 6 the channels double and stop at 1: 0.7 gives 1 and 0.4 gives 0.8.
        lightFrame->color = {std::min(1.0f, color.r * brightness), std::min(1.0f, color.g * brightness),
                             std::min(1.0f, color.b * brightness), 0.85f};
    }
    if (itemClassIcon) itemClassIcon->SetActive(false);
    if (classBackground) classBackground->SetActive(false);
    const auto& goals = tool->goal.goals;
    // all_of is true for an empty list, so the first test keeps a tool without goals from showing
    // the full star.
    const bool all = !goals.empty() && std::all_of(goals.begin(), goals.end(), [&](const items::Goal& g) {
        return g.goal <= tool->goalsAchieved;
    });
    if (panelStars) panelStars->SetActive(!all);
    if (fullStar) fullStar->SetActive(all);
    for (std::size_t k = 0; k < stars.size(); ++k) {
        if (!stars[k]) continue;
        // The index test comes first so that goals[k] is not read past the end. With goals of 10,
        // 50 and 100 and 60 achieved, stars 0 and 1 are white, star 2 is faint and a fourth is
        // hidden.
        const bool reached = k < goals.size() && goals[k].goal <= tool->goalsAchieved;
        stars[k]->SetActive(k < goals.size());
        stars[k]->color = reached ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0.15f};
    }
}

}  // namespace zorvic::buildings
