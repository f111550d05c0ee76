/*
 * Narrows the spawners down to those the hero may be near, using distances measured from a
 * remembered reference point. By the triangle inequality, a hero who strayed by some length is at
 * most that much closer to a spawner, so comparing this one length with each stored slack replaces
 * a distance test. MayReach first settles the reference, then the list of entries, then single
 * stale entries. Its result lives in a member that the next call overwrites.
 */
#include "enemies/SpawnerWatch.h"

#include <cmath>

#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerComponent.h"
#include "platform/scene/Transform.h"

namespace zorvic::enemies {

namespace {

// Rounding in the exact test (squares of floats) must never turn a spawner
// left out here into one in reach: the slack keeps this much in hand.
float Margin(float distance, float reach) {
    // The relative part grows with the numbers compared: distance 50 and reach 5 keep 0.0155 in
    // hand.
    return 0.01f + 1e-4f * (distance + reach);
}

}  // namespace

std::uint64_t SpawnerWatch::Changes() const {
    return spawners_.GetFilter().Changes();
}

bool SpawnerWatch::StillThere(platform::Entity entity) const {
    return spawners_.GetFilter().Contains(entity);
}

void SpawnerWatch::Collect() {
    entries_.clear();
    for (auto [entity, component] : spawners_.Iterate()) {
        Entry entry;
        entry.entity = entity;
        entry.component = &component;
        Measure(entry);
        entries_.push_back(entry);
    }
    // Entries hold addresses of components, so MayReach compares this count before it follows them
    // and collects again when it differs.
    changes_ = Changes();
    collected_ = true;
}

void SpawnerWatch::Measure(Entry& entry) const {
    entry.spawner = entry.component->enemySpawner;
    // An empty component keeps its entry without a transform; a spawner assigned later differs
    // from the null stored here and is measured then.
    if (!entry.spawner) {
        entry.transform = nullptr;
        return;
    }
    entry.transform = &entry.spawner->PlaceTransform();
    entry.version = entry.transform->WorldVersion();
    const float reach = entry.reach = entry.spawner->Reach();
    const float distance = glm::length(entry.transform->Position() - reference_);
    // At distance 20 with reach 5 the slack is 14.9875. A negative slack means the reference
    // itself is within reach, so the spawner is handed on however little the hero strayed.
    entry.slack = distance - reach - Margin(distance, reach);
}

const std::vector<SpawnerWatch::Near>& SpawnerWatch::MayReach(const platform::Vector3& hero) {
    near_.clear();
    float strayed = glm::length(hero - reference_);
    // The finite test is needed because a NaN distance would not compare as greater than the
    // limit.
    if (!collected_ || strayed > kRefreshDistance || !std::isfinite(strayed)) {
        reference_ = hero;
        strayed = 0;
        // Slacks belong to the old reference, so all of them have to be measured again.
        collected_ = false;
    }
    if (!collected_ || Changes() != changes_) Collect();
    for (Entry& entry : entries_) {
        EnemySpawner* spawner = entry.component->enemySpawner;
        // Moved, resized (a NaN size is measured every time) or another spawner.
        if (spawner != entry.spawner ||
            (spawner && (entry.transform->WorldVersion() != entry.version || spawner->Reach() != entry.reach)))
            Measure(entry);
        // Negated so that a NaN slack hands the spawner on instead of dropping it.
        if (spawner && !(entry.slack > strayed)) near_.push_back({entry.entity, spawner});
    }
    return near_;
}

}  // namespace zorvic::enemies
