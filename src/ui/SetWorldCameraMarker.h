// SetWorldCameraMarker: A world-space canvas that still needs the world camera assigned.
#pragma once

namespace zorvic::ui {

struct SetWorldCameraMarker {};

}  // namespace zorvic::ui
