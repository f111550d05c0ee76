/*
 * Fills an enemy's stats from authored fields, then checks the combined result. A field left out
 * keeps the value the struct already holds, so the checks at the end cover defaults as well as
 * authored numbers.
 */
#include "enemies/EnemyStats.h"

#include "effects/ACarrier.h"
#include "effects/CarrierFactory.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::enemies {

void EnemyStats::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("maxHealth", maxHealth);
    // Full health follows the authored maximum: maxHealth 40 alone gives 40 of 40 instead of the
    // default 10. This must stand between the two reads, so that an authored currentHealth still
    // wins.
    currentHealth = maxHealth;
    reader.ReadOptional("currentHealth", currentHealth);
    reader.ReadOptional("healthRegen", healthRegen);
    reader.ReadOptional("damage", damage);
    reader.ReadOptional("speed", speed);
    reader.ReadOptional("attackRadius", attackRadius);
    reader.ReadOptional("aggressionRadius", aggressionRadius);
    reader.ReadOptional("aggressionAttackRadius", aggressionAttackRadius);
    reader.ReadOptional("chasingDistance", chasingDistance);
    reader.ReadOptional("fleeDistance", fleeDistance);
    reader.ReadOptional("attackSpeed", attackSpeed);
    reader.ReadOptional("isPatrol", isPatrol);
    reader.ReadOptional("expReward", expReward);
    if (reader.Has("modifiers")) {
        // An authored list replaces the earlier one, and an empty list removes its modifiers;
        // without the key they stay.
        modifiers.clear();
        for (platform::FieldReader* carrier : reader.Objects("modifiers"))
            modifiers.push_back(std::shared_ptr<combat::IModifier>(effects::ReadCarrier(*carrier)));
    }
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused
    // too.
    if (!(maxHealth > 0)) reader.Fail("maxHealth", "must be above 0");
    if (!(attackSpeed > 0)) reader.Fail("attackSpeed", "must be above 0 (attacks per second)");
    // Zero is allowed for these.
    for (const auto& [name, value] : {std::pair{"speed", speed},
                                      std::pair{"attackRadius", attackRadius},
                                      std::pair{"aggressionRadius", aggressionRadius},
                                      std::pair{"aggressionAttackRadius", aggressionAttackRadius},
                                      std::pair{"chasingDistance", chasingDistance},
                                      std::pair{"fleeDistance", fleeDistance}}) {
        if (!(value >= 0)) reader.Fail(name, "must not be negative");
    }
}

}  // namespace zorvic::enemies
