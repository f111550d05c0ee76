#include "hero/TargetIndex.h"

#include <algorithm>
#include <cmath>

#include "combat/AttackTargetComponent.h"
#include "platform/ecs/World.h"
#include "platform/scene/Transform.h"

namespace zorvic::hero {

using platform::Vector3;

void TargetIndex::Start(platform::World& world) {
    world_ = &world;
    all_ = &world.GetFilter<platform::With<combat::AttackTargetComponent>>();
    built_ = false;
}

std::int64_t TargetIndex::CellCoordinate(float value) {
    // Far-off or broken positions share the outermost cells rather than overflow.
    constexpr float kLimit = 1e9f;
    float cell = std::floor(value / kCellSize);
    if (!(cell >= -kLimit)) cell = -kLimit;
    if (!(cell <= kLimit)) cell = kLimit;
    return static_cast<std::int64_t>(cell);
}

Vector3 TargetIndex::LoosePosition(const Entry& entry) {
    return entry.component->position;
}

void TargetIndex::Moved(platform::TransformWatch&, void* context) {
    Entry& entry = *static_cast<Entry*>(context);
    if (entry.stale) return;
    entry.stale = true;
    entry.owner->stale_.push_back(&entry);
}

void TargetIndex::Prepare() {
    if (!built_ || all_->Changes() != seen_) Rebuild();
    for (Entry* entry : stale_) Refresh(*entry);
    stale_.clear();
}

void TargetIndex::Rebuild() {
    built_ = true;
    seen_ = all_->Changes();
    stale_.clear();
    loose_.clear();
    cells_.clear();
    entries_.clear();
    world_->GetView<platform::With<combat::AttackTargetComponent>>().Each(
        [this](platform::Entity entity, const combat::AttackTargetComponent& component) {
            Entry& entry = entries_.emplace_back();
            entry.owner = this;
            entry.entity = entity;
            entry.component = &component;
            entry.transform = component.transform;
            if (!entry.transform) {
                loose_.push_back(&entry);
                return;
            }
            entry.watch.Attach(*entry.transform, &TargetIndex::Moved, &entry);
            // The read arms the watch.
            entry.position = entry.transform->Position();
            entry.cell = CellKey(CellCoordinate(entry.position.x), CellCoordinate(entry.position.z));
            Place(entry);
        });
}

void TargetIndex::Refresh(Entry& entry) {
    entry.stale = false;
    if (entry.gone) return;
    if (!entry.watch.Watched()) {
        // The transform went before its entity: nothing is left to read.
        Unplace(entry);
        entry.gone = true;
        return;
    }
    entry.position = entry.transform->Position();
    const std::int64_t cell = CellKey(CellCoordinate(entry.position.x), CellCoordinate(entry.position.z));
    if (cell == entry.cell) return;
    Unplace(entry);
    entry.cell = cell;
    Place(entry);
}

void TargetIndex::Place(Entry& entry) {
    cells_[entry.cell].push_back(&entry);
}

void TargetIndex::Unplace(Entry& entry) {
    const auto found = cells_.find(entry.cell);
    if (found == cells_.end()) return;
    Cell& cell = found->second;
    if (const auto at = std::find(cell.begin(), cell.end(), &entry); at != cell.end()) {
        *at = cell.back();
        cell.pop_back();
    }
    if (cell.empty()) cells_.erase(found);
}

}  // namespace zorvic::hero
