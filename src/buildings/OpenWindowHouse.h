// OpenWindowHouse: a house whose zone opens the window of its authored type
// once built. Authored: AWindowBuilding's fields and "windowType" (a
// WindowType name or number).
#pragma once

#include "buildings/AWindowBuilding.h"

namespace zorvic::buildings {

class OpenWindowHouse : public AWindowBuilding {
public:
    void ReadFields(platform::FieldReader& reader);

    ui::WindowType windowType = ui::WindowType::Inventory;

    ui::WindowType OwnWindow() const override { return windowType; }
};

}  // namespace zorvic::buildings
