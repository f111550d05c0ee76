// OpenedMarker: A window that is open (set by the window system).
#pragma once

namespace zorvic::core {

struct OpenedMarker {};

}  // namespace zorvic::core
