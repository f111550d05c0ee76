// What effects need of a target beyond IBuffable, where it has it (enemies do;
// the hero does not): its health now (lightning strikes harder on a healthy
// target), the stunned flag its state machine reads, and whether its timed
// effects run this frame (an enemy's wait while it is dead or at full health).
#pragma once

namespace zorvic::effects {

class IEffectTarget {
public:
    virtual float CurrentHealth() const = 0;
    // Stunned: stands still and notices nobody (the stun puts its state machine in Idle).
    virtual void SetBashed(bool bashed) = 0;
    virtual bool BuffsRunning() const = 0;

protected:
    ~IEffectTarget() = default;
};

}  // namespace zorvic::effects
