// NotOpenedMarker: A building whose window has not been opened yet (set on its first frame).
#pragma once

namespace zorvic::core {

struct NotOpenedMarker {};

}  // namespace zorvic::core
