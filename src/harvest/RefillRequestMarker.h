// RefillRequestMarker: a node was asked to refill at once (Resource::AskRefill);
// ResourceRefillSystem serves it at its next update and takes the marker off.
#pragma once

namespace zorvic::harvest {

struct RefillRequestMarker {};

}  // namespace zorvic::harvest
