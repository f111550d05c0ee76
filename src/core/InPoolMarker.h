// InPoolMarker: Parked in a pool: skipped by every system until taken out again.
#pragma once

namespace zorvic::core {

struct InPoolMarker {};

}  // namespace zorvic::core
