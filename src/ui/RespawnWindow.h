// RespawnWindow: the screen shown while the hero is dead. It has no logic of
// its own: the hero system asks for it on death and closes it on respawn.
#pragma once

#include "ui/AWindow.h"

namespace zorvic::ui {

class RespawnWindow : public AWindow {
public:
    void RefreshView() override {}
};

}  // namespace zorvic::ui
