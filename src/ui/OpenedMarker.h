// OpenedMarker: A window that is open (set by the window system).
#pragma once

namespace zorvic::ui {

struct OpenedMarker {};

}  // namespace zorvic::ui
