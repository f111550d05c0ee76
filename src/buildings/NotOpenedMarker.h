// NotOpenedMarker: A building whose window has not been opened yet (set on its first frame).
#pragma once

namespace zorvic::buildings {

struct NotOpenedMarker {};

}  // namespace zorvic::buildings
