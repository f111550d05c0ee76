// RingSlotView: a slot that takes any ring.
#pragma once

#include "buildings/SlotView.h"

namespace zorvic::buildings {

class RingSlotView : public SlotView {
public:
    void ReadFields(platform::FieldReader& reader) { SlotView::ReadFields(reader); }
    bool IsRight(const ItemView& view) const override;
};

}  // namespace zorvic::buildings
