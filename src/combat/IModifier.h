// An on-hit or timed effect (burn, poison, slow, ...). Apply attaches it to a
// target, normally by adding itself to the target's Buffs and its stat
// modifiers to the target's stats; Process advances it; Remove detaches it.
#pragma once

namespace zorvic::combat {

class IBuffable;

class IModifier {
public:
    virtual ~IModifier() = default;
    virtual void Apply(IBuffable& target) = 0;
    virtual void Process(float deltaTime) = 0;
    virtual void Remove(IBuffable& target) = 0;
};

}  // namespace zorvic::combat
