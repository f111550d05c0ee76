// Components the world's tests move around: two with a value, one marker.
#pragma once

namespace zorvic::platform::ecs_test {

struct Position {
    float x = 0;
};
struct Velocity {
    float dx = 0;
};
struct InPoolMarker {};

}  // namespace zorvic::platform::ecs_test
