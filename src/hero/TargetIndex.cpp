/*
 * Keeps targets sorted into ground cells and does its work lazily: a moved transform only queues
 * its entry, and the next look, through Prepare, brings the queue or the whole grid up to date.
 * Entries are owned by one deque, while the cells and the loose and stale lists hold pointers into
 * it, so they must be emptied together.
 */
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

// Rounds down, not towards zero: 17 falls in cell 2 and -3 in cell -1.
std::int64_t TargetIndex::CellCoordinate(float value) {
    // Far-off or broken positions share the outermost cells rather than overflow.
    constexpr float kLimit = 1e9f;
    float cell = std::floor(value / kCellSize);
    // Written as a negation so that NaN, which fails every comparison, also lands in the lowest
    // cell.
    if (!(cell >= -kLimit)) cell = -kLimit;
    if (!(cell <= kLimit)) cell = kLimit;
    return static_cast<std::int64_t>(cell);
}

Vector3 TargetIndex::LoosePosition(const Entry& entry) {
    return entry.component->position;
}

void TargetIndex::Moved(platform::TransformWatch&, void* context) {
    Entry& entry = *static_cast<Entry*>(context);
    // The flag keeps an entry in the stale list at most once, however often it moves between
    // looks.
    if (entry.stale) return;
    entry.stale = true;
    entry.owner->stale_.push_back(&entry);
}

void TargetIndex::Prepare() {
    // A rebuild must come first: it empties the stale list, whose pointers would otherwise outlive
    // their entries.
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
    columns_ = rows_ = 0;
    entries_.clear();
    // A maximum below the minimum means that no target with a transform has been seen yet.
    std::int64_t minX = 0, maxX = -1, minZ = 0, maxZ = -1;
    world_->GetView<platform::With<combat::AttackTargetComponent>>().Each(
        [&](platform::Entity entity, const combat::AttackTargetComponent& component) {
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
            const std::int64_t x = CellCoordinate(entry.position.x), z = CellCoordinate(entry.position.z);
            if (maxX < minX) {
                minX = maxX = x;
                minZ = maxZ = z;
            }
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minZ = std::min(minZ, z);
            maxZ = std::max(maxZ, z);
        });
    if (maxX < minX) return;
    // A cell of room around the targets; broken far-off places are not worth the memory.
    constexpr std::int64_t kMostCells = 1024;
    minX_ = minX - 1;
    minZ_ = minZ - 1;
    // Three more than the difference counts both ends and a spare cell on each side: cells 2 to 4
    // give 5 columns, 1 to 5.
    columns_ = static_cast<std::size_t>(std::min(maxX - minX + 3, kMostCells));
    rows_ = static_cast<std::size_t>(std::min(maxZ - minZ + 3, kMostCells));
    cells_.resize(columns_ * rows_);
    for (Entry& entry : entries_) {
        if (!entry.transform) continue;
        entry.cell = CellOf(entry.position);
        Place(entry);
    }
}

void TargetIndex::Refresh(Entry& entry) {
    entry.stale = false;
    if (entry.gone) return;
    if (!entry.watch.Watched()) {
        // The transform went before its entity: nothing is left to read.
        Unplace(entry);
        // Keeps later looks from reading the lost transform; the entry itself stays until the next
        // rebuild.
        entry.gone = true;
        return;
    }
    entry.position = entry.transform->Position();
    const std::size_t cell = CellOf(entry.position);
    if (cell == entry.cell) return;
    Unplace(entry);
    entry.cell = cell;
    Place(entry);
}

void TargetIndex::Place(Entry& entry) {
    cells_[entry.cell].push_back(&entry);
}

// The last entry fills the gap, so removal shifts nothing but does not keep the cell's order.
void TargetIndex::Unplace(Entry& entry) {
    Cell& cell = cells_[entry.cell];
    if (const auto at = std::find(cell.begin(), cell.end(), &entry); at != cell.end()) {
        *at = cell.back();
        cell.pop_back();
    }
}

}  // namespace zorvic::hero
