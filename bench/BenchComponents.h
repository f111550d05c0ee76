// Components the world's benchmarks move around: three-float values, as the
// game's positions and velocities are, and a marker.
#pragma once

namespace zorvic::platform::bench {

struct Position {
    float x = 0, y = 0, z = 0;
};
struct Velocity {
    float x = 0, y = 0, z = 0;
};
struct InPoolMarker {};

}  // namespace zorvic::platform::bench
