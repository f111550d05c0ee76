// EnemyRig: poses an enemy's parts (EnemyModels) for the state its animator
// plays and how far into the clip it is: the idle breath, the walk cycle, the
// wind-up and blow of each kind's attack, the flinch of a hit, the stun's
// wobble and the fall of its death. Parts come relative to the enemy's root
// (feet on the ground, facing +z), like the hero's (HeroRig).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/HeroRig.h"

namespace zorvic::client {

enum class EnemyKind { Wolf, Crossbowman, Bomber, Shaman, Golem };
enum class EnemyPose { Idle, Walk, Attack, Hurt, Death, Bash };

struct EnemyParts {
    static constexpr int kMax = 8;
    std::array<HeroPart, kMax> parts{};
    int count = 0;
};

class EnemyRig {
public:
    // Share of the death clip the body takes to fall; it lies still after.
    static constexpr float kFallShare = 0.32f;

    // The kind a ModelView's model name stands for ("Wolf", "Crossbowman", ...).
    static std::optional<EnemyKind> KindNamed(std::string_view model);
    // The pose an animator state stands for, by the words in its name.
    static std::optional<EnemyPose> PoseNamed(std::string_view state);

    // progress: 0..1 through the state's clip (a loop's cycle for Idle and
    // Walk); time: seconds of play, for the small motions that never stop.
    static EnemyParts Pose(EnemyKind kind, EnemyPose pose, float progress, float time);
};

}  // namespace zorvic::client
