// AppIcon: the game's own icon, painted in code like the resource icons: a
// pine on a green hill under a blue sky with a sword before it. The window
// shows it, and the build writes it as the installed PNGs (tools/AppIconTool).
#pragma once

#include "client/IconCanvas.h"

namespace zorvic::client {

class AppIcon {
public:
    static IconCanvas Paint(int size);
};

}  // namespace zorvic::client
