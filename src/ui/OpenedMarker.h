// On a window's entity while the window system regards the window as open.
#pragma once

namespace zorvic::ui {

struct OpenedMarker {};

}  // namespace zorvic::ui
