// Merge: the merge house; built, its zone opens the merge window.
#pragma once

#include "buildings/AWindowBuilding.h"

namespace zorvic::buildings {

class Merge : public AWindowBuilding {
public:
    ui::WindowType OwnWindow() const override { return ui::WindowType::Merge; }
};

}  // namespace zorvic::buildings
