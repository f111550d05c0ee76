// MateComponent: A companion that follows the hero.
#pragma once

namespace zorvic::companions {
class Mate;
}

namespace zorvic::companions {

struct MateComponent {
    companions::Mate* mate = nullptr;
};

}  // namespace zorvic::companions
