// EnemyComponent: An enemy's script.
#pragma once

namespace zorvic::enemies {
class Enemy;
}

namespace zorvic::enemies {

struct EnemyComponent {
    enemies::Enemy* enemy = nullptr;
};

}  // namespace zorvic::enemies
