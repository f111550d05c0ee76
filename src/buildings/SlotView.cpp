/*
 * Keeps an equipment slot's lock state and its link to the view it holds. Hold and Free change
 * both ends of that link together, the slot's itemView and the view's slotView, while CheckLevel
 * sets the lock on its own and leaves a held view in place.
 */
#include "buildings/SlotView.h"

#include "buildings/ItemView.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::buildings {

void SlotView::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "levelLock", levelLock, false);
    platform::ReadWidget(reader, "lockPanel", lockPanel, false);
    platform::ReadWidget(reader, "rect", rect);
    reader.ReadOptional("levelCondition", levelCondition);
}

bool SlotView::IsRight(const ItemView&) const {
    return true;
}

void SlotView::CheckLevel(int heroLevel) {
    // A hero exactly at the level unlocks the slot: with the default of 1, level 1 gives 1 < 1,
    // which is false.
    isLocked = heroLevel < levelCondition;
    if (lockPanel) lockPanel->SetActive(isLocked);
    if (levelLock) levelLock->SetText(isLocked ? "LV." + std::to_string(levelCondition) : std::string());
}

void SlotView::Hold(ItemView& view) {
    if (rect) view.MoveTo(*rect);
    view.slotView = this;
    itemView = &view;
    hasItem = true;
}

void SlotView::Free() {
    // The view's back link goes first, while itemView still names the view; freeing an empty slot
    // changes nothing.
    if (itemView) itemView->slotView = nullptr;
    itemView = nullptr;
    hasItem = false;
}

}  // namespace zorvic::buildings
