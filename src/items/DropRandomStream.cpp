/*
 * Turns an enemy's health and a drop coefficient into a chance, rolls against it and counts the
 * drops. TestDropOnKill relies on Chance, which first starts a new period if one is due, so a
 * stale count does not affect the roll. The count and the time of the last reset are savable
 * values keyed by the stream's name, so streams need distinct names.
 */
#include "items/DropRandomStream.h"

#include "platform/services/IClock.h"
#include "platform/services/Random.h"

namespace zorvic::items {

DropRandomStream::DropRandomStream(std::string streamName, Rarity rarity, float baseLineHp,
                                   std::function<float(int)> getCountMob,
                                   std::function<float(float)> projectionProbability, std::int64_t coolDown,
                                   platform::IClock& clock, platform::Random& random)
    : name(std::move(streamName)),
      rarity(rarity),
      baseLineHp(baseLineHp),
      getCountMob(std::move(getCountMob)),
      projectionProbability(std::move(projectionProbability)),
      countDropped("DropRandomStream_" + name, 0),
      lastRefresh("DropStreamLastRefresh_" + name),
      coolDown(coolDown),
      clock_(clock),
      random_(random) {}

void DropRandomStream::ResetIfPeriodTurned() {
    const std::int64_t now = clock_.UtcSeconds();
    // Compares whole period numbers, not elapsed time. With a coolDown of 86400, a last reset at
    // 86399 is period 0 and now at 86400 is period 1, so the count resets after one second. A
    // clock set back causes no reset.
    if (now / coolDown > lastRefresh.Value() / coolDown) {
        lastRefresh.SetValue(now);
        countDropped.SetValue(0);
    }
}

// Can write the saved counters through the reset, even when used just to ask. If getCountMob gives
// 200, a coefficient of 1 yields 0.005 at or above baseLineHp; a weaker enemy with a weight of
// 0.25 yields 0.00125. getCountMob must not return 0.
float DropRandomStream::Chance(float enemyHP, float dropCoef) {
    ResetIfPeriodTurned();
    const float divisor = getCountMob(countDropped.Value());
    const float weight = enemyHP >= baseLineHp ? 1.0f : projectionProbability(enemyHP / baseLineHp);
    return dropCoef / divisor * weight;
}

bool DropRandomStream::TestDropOnKill(float enemyHP, float dropCoef) {
    const float chance = Chance(enemyHP, dropCoef);
    if (random_.Value() < chance) {
        // Raised after the roll, so this drop affects the next chance and not its own.
        countDropped.SetValue(countDropped.Value() + 1);
        return true;
    }
    return false;
}

void DropRandomStream::Refresh() {
    // lastRefresh is left alone, so the current period still ends at its usual boundary.
    countDropped.SetValue(0);
}

}  // namespace zorvic::items
