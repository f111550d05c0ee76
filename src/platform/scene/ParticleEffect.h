// ParticleEffect: a visual burst (hit sparks, life steal, splash) the client
// draws by its effect name where the effect object stands. The game only
// places it; it goes away by itself after its duration (scaled time). Its
// start on the scaled clock lets the client draw how far the burst has got.
#pragma once

#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {

class Scene;
class Transform;

class ParticleEffect : public Behaviour {
public:
    std::string effect;
    float duration = 1;
    double startedAt = 0;  // Time::time when played

    // A new effect object named after the effect, under parent when given
    // (then position and rotation are local to it). Nothing for an empty name.
    static ParticleEffect* Play(Scene& scene, const std::string& effect, const Vector3& position,
                                const Quaternion& rotation, float duration = 1, Transform* parent = nullptr);

protected:
    void OnFirstFrame() override;
};

}  // namespace zorvic::platform
