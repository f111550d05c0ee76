/*
 * Fills the item page for a tool: its goal rows, the equip button and the comparison. OpenKind
 * hides the widgets tools do not use and takes goal rows from a pool; Close gives the rows back
 * and shows upgrade and dismantle again. Refresh rewrites the stats, the tier and the item view
 * but leaves the goal rows as OpenKind made them.
 */
#include "buildings/ToolItemPageView.h"

#include "buildings/EquipmentWindow.h"
#include "buildings/ItemView.h"
#include "core/FloatExtension.h"
#include "items/Tool.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/CanvasHost.h"
#include "stats/StatsData.h"

namespace zorvic::buildings {

void ToolItemPageView::ReadFields(platform::FieldReader& reader) {
    EquipableItemPageView::ReadFields(reader);
    platform::ReadWidget(reader, "goalsText", goalsText, false);
    platform::ReadWidget(reader, "goalsRoot", goalsRoot);
    reader.ReadTemplate("goalView", goalView, false);
}

void ToolItemPageView::Create() {
    ItemPageView::Create();
    goalPool_ = std::make_unique<core::Pool<items::AchievementView>>(goalView);
    platform::Service<ToolItemPageView>::Set(this);
}

void ToolItemPageView::OnDestroy() {
    platform::Service<ToolItemPageView>::Unset(this);
}

void ToolItemPageView::OpenKind(ItemView& view) {
    auto* tool = dynamic_cast<items::Tool*>(view.item);
    if (!tool) return;
    if (icon) icon->sprite = tool->icon;
    if (classIcon) classIcon->SetActive(false);
    if (upgrade) upgrade->SetActive(false);
    if (dismantle) dismantle->SetActive(false);
    // Opening again without a Close in between must not stack rows, so those of the last tool go
    // back first.
    ReleaseGoals();
    const stats::StatsData* display = platform::Service<stats::StatsData>::Find();
    for (const items::Goal& goal : tool->goal.goals) {
        items::AchievementView* row = goalPool_->Get(&GetTransform());
        row->AttachTo(*goalsRoot);
        row->Root().SetAsLastSibling();
        row->SetData(goal, display, tool->goalsAchieved);
        goalViews.push_back(row);
    }
    if (goalsText) goalsText->SetText("Gathered with it: " + core::FloatExtension::Format(tool->goalsAchieved));
    // The click handler below copies this list, since the local is gone by the time of a click.
    // With no equipment window the list is empty.
    const std::vector<SlotView*> slots = equipment ? equipment->EquipableSlots() : std::vector<SlotView*>{};
    if (equipText) equipText->SetText(tool->isEquiped ? "UNEQUIP" : "EQUIP");
    if (equip) {
        equip->onClick.Add([this, slots] { ToggleEquipped(slots); });
        // A worn tool can be taken off whatever the slots say; an unworn one needs CanGoInto to
        // agree.
        equip->interactable = tool->isEquiped || CanGoInto(slots);
    }
    Compare();
}

void ToolItemPageView::Refresh() {
    items::Item* tool = ShownItem();
    if (!tool) return;
    // Stops at the shorter of the two lists: three rows and two stats refresh rows 0 and 1.
    // Preview is off, so no next-level value is added.
    for (std::size_t i = 0; i < statViews.size() && i < tool->stats.size(); ++i)
        statViews[i]->Init(*tool->stats[i], false, tool->level);
    // The shown item must be a Tool here, as this cast does not test it.
    if (levelText) levelText->SetText("Tier " + std::to_string(static_cast<items::Tool*>(tool)->tier));
    if (itemView) itemView->Refresh();
    Compare();
}

void ToolItemPageView::Close() {
    EquipableItemPageView::Close();
    ReleaseGoals();
    // OpenKind hid these two, and they would otherwise stay hidden for whatever uses them next.
    if (upgrade) upgrade->SetActive(true);
    if (dismantle) dismantle->SetActive(true);
}

void ToolItemPageView::ReleaseGoals() {
    // Rows are returned before the list is emptied, since the list is how they are found.
    for (items::AchievementView* row : goalViews) goalPool_->Reclaim(row);
    goalViews.clear();
}

}  // namespace zorvic::buildings
