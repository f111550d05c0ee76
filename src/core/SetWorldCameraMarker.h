// SetWorldCameraMarker: A world-space canvas that still needs the world camera assigned.
#pragma once

namespace zorvic::core {

struct SetWorldCameraMarker {};

}  // namespace zorvic::core
