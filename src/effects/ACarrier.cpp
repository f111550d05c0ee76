/*
 * Remove erases this carrier from the target's Buffs if it is there and otherwise does nothing;
 * the random numbers come from the registered service.
 */
#include "effects/ACarrier.h"

#include <algorithm>

#include "platform/base/Service.h"
#include "platform/services/Random.h"

namespace zorvic::effects {

void ACarrier::Remove(combat::IBuffable& target) {
    auto& buffs = target.Buffs();
    if (const auto it = std::find(buffs.begin(), buffs.end(), this); it != buffs.end()) buffs.erase(it);
}

platform::Random& ACarrier::Rng() {
    return platform::Service<platform::Random>::Get();
}

}  // namespace zorvic::effects
