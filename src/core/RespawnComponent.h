// RespawnComponent: A point where the hero comes back after dying.
#pragma once

namespace zorvic::platform {
class Transform;
}

namespace zorvic::core {

struct RespawnComponent {
    platform::Transform* transform = nullptr;
};

}  // namespace zorvic::core
