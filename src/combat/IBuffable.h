// A fighter that effects can attach to (the hero, enemies; not trees and
// stones). Effects read and modify its stats, keep themselves in its Buffs
// list and show visuals on its body.
#pragma once

#include <map>
#include <vector>

#include "stats/StatType.h"

namespace zorvic::platform {
class Transform;
class SceneObject;
class Animator;
}  // namespace zorvic::platform

namespace zorvic::stats {
class Stat;
}

namespace zorvic::combat {

class IDamagable;
class IModifier;
// The state machine of enemies and companions; the hero has none. It belongs
// here beside the other fighter interfaces, so effects can stun through it.
class IStateController;

class IBuffable {
public:
    using StatMap = std::map<stats::StatType, stats::Stat*>;

    virtual ~IBuffable() = default;
    virtual IDamagable& Damagable() = 0;
    virtual platform::Transform& Transform() = 0;
    // The body mesh, for visuals; may be absent.
    virtual platform::SceneObject* SkinnedMeshRenderer() = 0;
    virtual platform::Animator* Animator() = 0;
    virtual IStateController* StateController() = 0;
    virtual StatMap& Stats() = 0;
    virtual std::vector<IModifier*>& Buffs() = 0;
    virtual void SetBuffs(std::vector<IModifier*> buffs) = 0;
    // Effects join a target through here (not by pushing to Buffs), so the target can tell the effects pass.
    virtual void ApplyBuff(IModifier& modifier) = 0;
    virtual void ProcessBuffs(float deltaTime) = 0;
};

}  // namespace zorvic::combat
