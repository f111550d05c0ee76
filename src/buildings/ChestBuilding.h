// ChestBuilding: the chest house; built, its zone opens the chests window.
#pragma once

#include "buildings/AWindowBuilding.h"

namespace zorvic::buildings {

class ChestBuilding : public AWindowBuilding {
public:
    ui::WindowType OwnWindow() const override { return ui::WindowType::Chests; }
};

}  // namespace zorvic::buildings
