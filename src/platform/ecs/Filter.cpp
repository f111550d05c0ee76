/*
 * Keeps the list of matching entities packed, with the addresses of their required components
 * cached beside it. Three arrays move in step: entities_ holds the entries, cells_ holds one row
 * of include_.size() addresses per entry, and position_ leads from an entity index back to its
 * entry plus one. Add appends to them; Remove either fills the gap at once or, under a lock,
 * leaves a hole for Compact to close later.
 */
#include "platform/ecs/Filter.h"

#include <algorithm>

namespace zorvic::platform {

// The storage pointers are fetched once and kept, so each storage must stay at its address as long
// as the filter is used. includeStorages_ follows the order of include_, which fixes the column
// order of cells_.
Filter::Filter(World& world, std::vector<ComponentTypeId> include, std::vector<ComponentTypeId> exclude)
    : world_(&world), include_(std::move(include)), exclude_(std::move(exclude)) {
    for (ComponentTypeId id : include_) includeStorages_.push_back(world.storages_[id].get());
    for (ComponentTypeId id : exclude_) excludeStorages_.push_back(world.storages_[id].get());
}

void Filter::ThrowEmptyEntry() {
    throw std::logic_error("filter entry is empty or of a type the world never had");
}

void ThrowMissingComponent(const char* typeName) {
    throw std::logic_error(std::string("entity has no ") + typeName);
}

// Comparing the whole handle, generation included, rejects a stale one whose index a newer
// matching entity has taken over.
bool Filter::Contains(Entity entity) const {
    return entity.index < position_.size() && position_[entity.index] != 0 &&
           entities_[position_[entity.index] - 1] == entity;
}

bool Filter::Matches(std::uint32_t entityIndex) const {
    if (entityIndex >= world_->records_.size() || !world_->records_[entityIndex].alive) return false;
    for (const IComponentStorage* storage : includeStorages_) {
        if (!storage->Has(entityIndex)) return false;
    }
    for (const IComponentStorage* storage : excludeStorages_) {
        if (storage->Has(entityIndex)) return false;
    }
    return true;
}

// Does not test for a match itself, and the required components must already be stored, since
// their addresses are taken here. An entity that left during a lock and matches again gets a new
// entry at the end, because Remove cleared its position.
void Filter::Add(Entity entity) {
    if (entity.index >= position_.size()) {
        position_.resize(std::max<std::size_t>(entity.index + 1, position_.size() * 2));
    }
    if (position_[entity.index] != 0) return;
    ++changes_;
    entities_.push_back(entity);
    for (IComponentStorage* storage : includeStorages_) cells_.push_back(storage->Address(entity.index));
    position_[entity.index] = static_cast<std::uint32_t>(entities_.size());
}

void Filter::Remove(std::uint32_t entityIndex) {
    if (entityIndex >= position_.size() || position_[entityIndex] == 0) return;
    ++changes_;
    const std::uint32_t at = position_[entityIndex] - 1;
    position_[entityIndex] = 0;
    const std::size_t width = include_.size();
    if (locks_ > 0) {
        entities_[at] = Entity::Null();
        // Clearing the row makes Get throw for this entry instead of handing out the address of a
        // component that may be gone.
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(at * width), width, nullptr);
        ++holes_;
        firstHole_ = std::min<std::size_t>(firstHole_, at);
        return;
    }
    // Outside a lock there are no gaps (the last lock dropped them).
    const std::size_t last = entities_.size() - 1;
    // Removing B from A B C D gives A D C: D's entry and row are copied to index 1 and its
    // position becomes 2.
    if (at != last) {
        ++moved_;
        entities_[at] = entities_[last];
        std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(last * width), width,
                    cells_.begin() + static_cast<std::ptrdiff_t>(at * width));
        position_[entities_[at].index] = at + 1;
    }
    entities_.pop_back();
    cells_.resize(last * width);
    if (entities_.empty()) moved_ = 0;
}

// Closes the holes in one pass, keeping the order; indices shift, so Settle calls it only while no
// lock is held. With A, null, C, null, E it starts at index 1, moves C there and E to index 2,
// then cuts the list to three.
void Filter::Compact() const {
    if (holes_ == 0) return;
    holes_ = 0;
    const std::size_t width = include_.size();
    // Entries before the first hole stay where they are.
    std::size_t kept = firstHole_;
    firstHole_ = SIZE_MAX;
    for (std::size_t i = kept; i < entities_.size(); ++i) {
        if (entities_[i].IsNull()) continue;
        if (kept != i) {
            entities_[kept] = entities_[i];
            std::copy_n(cells_.begin() + static_cast<std::ptrdiff_t>(i * width), width,
                        cells_.begin() + static_cast<std::ptrdiff_t>(kept * width));
            position_[entities_[kept].index] = static_cast<std::uint32_t>(kept + 1);
        }
        ++kept;
    }
    entities_.resize(kept);
    cells_.resize(kept * width);
}

// The result is an offset within a row: with include_ {4, 9}, type 9 is column 1, and entry 3 has
// its address at cells_[3 * 2 + 1].
std::size_t Filter::Column(ComponentTypeId type) const {
    const auto found = std::find(include_.begin(), include_.end(), type);
    if (found == include_.end()) throw std::logic_error("a view asked for a type its filter does not require");
    return static_cast<std::size_t>(found - include_.begin());
}

}  // namespace zorvic::platform
