// RespawnComponent: A point where the hero comes back after dying.
#pragma once

namespace zorvic::platform {
class Transform;
}

namespace zorvic::hero {

struct RespawnComponent {
    platform::Transform* transform = nullptr;
};

}  // namespace zorvic::hero
