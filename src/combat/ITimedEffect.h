// An effect that runs for a while on a target and may show a visual there.
#pragma once

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::combat {

class IDamagable;

class ITimedEffect {
public:
    virtual ~ITimedEffect() = default;
    virtual platform::SceneObject* fx() const = 0;
    virtual void SetFx(platform::SceneObject* effect) = 0;
    virtual float CurrentDuration() const = 0;
    virtual void Process(IDamagable& target, float deltaTime) = 0;
};

}  // namespace zorvic::combat
