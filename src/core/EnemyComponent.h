// EnemyComponent: An enemy's script.
#pragma once

namespace zorvic::enemies {
class Enemy;
}

namespace zorvic::core {

struct EnemyComponent {
    enemies::Enemy* enemy = nullptr;
};

}  // namespace zorvic::core
