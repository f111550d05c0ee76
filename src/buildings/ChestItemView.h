// ChestItemView: a chest of the bag: its icon on a plain frame.
#pragma once

#include "buildings/ItemView.h"

namespace zorvic::buildings {

class ChestItemView : public ItemView {
public:
    void ReadFields(platform::FieldReader& reader) { ItemView::ReadFields(reader); }

protected:
    void Show() override;
};

}  // namespace zorvic::buildings
