/*
 * Accepts a view only when its item is a ring at run time, so a view without an item is refused.
 */
#include "buildings/RingSlotView.h"

#include "buildings/ItemView.h"
#include "items/Ring.h"

namespace zorvic::buildings {

bool RingSlotView::IsRight(const ItemView& view) const {
    return dynamic_cast<const items::Ring*>(view.item) != nullptr;
}

}  // namespace zorvic::buildings
