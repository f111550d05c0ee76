// TargetIndex: the attack targets of a world on a grid of ground cells, so the
// idle hero's look for the closest one visits the few near it instead of all.
// It keeps every entity with an AttackTargetComponent (pooled and disabled
// ones too: callers test membership of their own filter). A target's place is
// its transform's world position, heard through a TransformWatch and read
// again only after a change; one without a transform is read from its
// component at every look. The list is built again whenever the world's set
// of targets changes. A component's transform is the one it came with (the
// provider sets it once).
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/TransformWatch.h"

namespace zorvic::combat {
struct AttackTargetComponent;
}
namespace zorvic::platform {
class Filter;
class Transform;
class World;
}  // namespace zorvic::platform

namespace zorvic::hero {

class TargetIndex {
public:
    // Ground cells this wide: about the hero's lock radius, so a look visits
    // a few cells.
    static constexpr float kCellSize = 8;

    TargetIndex() = default;
    TargetIndex(const TargetIndex&) = delete;
    TargetIndex& operator=(const TargetIndex&) = delete;

    void Start(platform::World& world);

    // Calls fn(entity, component, position) for every target that may lie
    // within radius of at on the ground (and for some farther off), in no
    // particular order. fn must not add or remove targets.
    template <class Fn>
    void Near(const platform::Vector3& at, float radius, Fn&& fn) {
        Prepare();
        VisitCells(at, radius, [&fn](const Entry& entry) { fn(entry.entity, *entry.component, entry.position); });
        for (const Entry* entry : loose_) fn(entry->entity, *entry->component, LoosePosition(*entry));
    }

    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        TargetIndex* owner = nullptr;
        platform::Entity entity;
        const combat::AttackTargetComponent* component = nullptr;
        platform::Transform* transform = nullptr;
        platform::Vector3 position{0};
        std::size_t cell = 0;
        bool stale = false;
        bool gone = false;
        platform::TransformWatch watch;
    };
    using Cell = std::vector<Entry*>;

    static void Moved(platform::TransformWatch& watch, void* entry);
    static std::int64_t CellCoordinate(float value);
    // The grid covers the targets' places when it is built; a target outside
    // (one that walked off since) sits in the nearest edge cell, which every
    // look that reaches past the edge visits.
    std::size_t ColumnOf(std::int64_t x) const {
        return static_cast<std::size_t>(std::clamp(x, minX_, minX_ + static_cast<std::int64_t>(columns_) - 1) - minX_);
    }
    std::size_t RowOf(std::int64_t z) const {
        return static_cast<std::size_t>(std::clamp(z, minZ_, minZ_ + static_cast<std::int64_t>(rows_) - 1) - minZ_);
    }
    std::size_t CellOf(const platform::Vector3& at) const {
        return ColumnOf(CellCoordinate(at.x)) * rows_ + RowOf(CellCoordinate(at.z));
    }
    static platform::Vector3 LoosePosition(const Entry& entry);
    void Prepare();
    void Rebuild();
    void Refresh(Entry& entry);
    void Place(Entry& entry);
    void Unplace(Entry& entry);

    template <class Visit>
    void VisitCells(const platform::Vector3& at, float radius, Visit&& visit) {
        // A little wider than asked: a distance worked out in floats may come
        // out a hair shorter than the cells' bounds.
        const float reach = radius * 1.01f + 0.01f;
        if (cells_.empty()) return;
        const std::size_t x0 = ColumnOf(CellCoordinate(at.x - reach)), x1 = ColumnOf(CellCoordinate(at.x + reach));
        const std::size_t z0 = RowOf(CellCoordinate(at.z - reach)), z1 = RowOf(CellCoordinate(at.z + reach));
        for (std::size_t x = x0; x <= x1; ++x) {
            const Cell* column = cells_.data() + x * rows_;
            for (std::size_t z = z0; z <= z1; ++z)
                for (const Entry* entry : column[z]) visit(*entry);
        }
    }

    platform::World* world_ = nullptr;
    platform::Filter* all_ = nullptr;
    std::uint64_t seen_ = 0;
    bool built_ = false;
    // A deque: entries never move, for the watches point at them.
    std::deque<Entry> entries_;
    // Column by column (x), each rows_ cells (z) long.
    std::vector<Cell> cells_;
    std::int64_t minX_ = 0;
    std::int64_t minZ_ = 0;
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    std::vector<Entry*> loose_;
    std::vector<Entry*> stale_;
};

}  // namespace zorvic::hero
