/*
 * Rolls for a stun on a hit and times the wait before the next one. Apply clears isBashReady when
 * it hands out a stun; Process counts only while that flag is clear, then sets it.
 */
#include "effects/Bash.h"

#include "effects/IAttacker.h"
#include "platform/services/Random.h"
#include "stats/Stat.h"

namespace zorvic::effects {

void Bash::Apply(combat::IBuffable& target) {
    bashTimer = kCooldown;
    if (!isBashReady || !attacker_) return;
    stats::Stat* bash = attacker_->AttackerStat(stats::StatType::Bash);
    const float chance = bash ? bash->GetPercentValue() : 0;
    // Without any chance no draw, however lucky, stuns.
    if (chance <= 0 || Rng().Value() > chance) return;
    isBashReady = false;
    BashEffect& stun = stuns_.Take();
    stun.Init(kStunSeconds, particles, immunes_);
    Offer(target, stun);
}

void Bash::Process(float deltaTime) {
    if (isBashReady) return;
    currentBashTimer += deltaTime;
    if (currentBashTimer >= bashTimer) {
        // Keeps the overshoot: a count of 1.6 leaves 0.1 towards the next cooldown.
        currentBashTimer -= bashTimer;
        isBashReady = true;
    }
}

}  // namespace zorvic::effects
