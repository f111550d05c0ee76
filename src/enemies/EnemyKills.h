// The bookkeeping of a kill: the all-time counter, the spawner's group and
// respawn timer, the hero's experience, the kill-count item drop, and the
// enemy no longer a target. Two paths reach it, the death state and
// EnemyDestroySystem; whichever comes first books, the other never again.
#pragma once

namespace zorvic::enemies {

class Enemy;

class EnemyKills {
public:
    // On entering the death state: the kill (unless already booked) and the
    // hero's HealthPerKill heal.
    static void BookOnDeath(Enemy& enemy);
    // EnemyDestroySystem's reduced form: the kill and the HealthPerMine heal.
    static void BookByDestroySystem(Enemy& enemy);

private:
    // False when the kill was booked before.
    static bool Book(Enemy& enemy);
};

}  // namespace zorvic::enemies
