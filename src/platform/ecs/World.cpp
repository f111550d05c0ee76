/*
 * Hands out entity handles and keeps every filter in step with component changes. MakeFilter
 * enters a new filter in the lists of the storages it requires or excludes, and Added, SetAnew and
 * Removed walk only those lists. A storage is changed first and the matching call follows, so
 * filters are tested against the new state.
 */
#include "platform/ecs/World.h"

#include <algorithm>

namespace zorvic::platform {

World::~World() {
    // Filters point into the storages; let them go first.
    filtersByKey_.clear();
    filters_.clear();
    storages_.clear();
}

Entity World::NewEntity() {
    std::uint32_t index;
    if (!freeIndices_.empty()) {
        index = freeIndices_.back();
        freeIndices_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.push_back({});
    }
    Record& record = records_[index];
    // A fresh slot goes from 0 to 1; when its index is reused the next handle carries 2, so
    // IsAlive refuses the old one.
    ++record.generation;
    if (record.generation == 0) record.generation = 1;  // wrapped: 0 is the null handle
    record.alive = true;
    ++aliveCount_;
    return {index, record.generation};
}

void World::DestroyEntity(Entity entity) {
    if (!IsAlive(entity)) return;
    // Not alive from here on, so no filter takes it in while its excluded
    // components go.
    records_[entity.index].alive = false;
    for (const auto& storage : storages_) {
        // A slot is null when storages_ grew past a type that this world has not stored.
        if (storage && storage->Has(entity.index)) {
            storage->Remove(entity.index);
            Removed(*storage, entity);
        }
    }
    --aliveCount_;
    // Given back only once the components are gone, so the next owner of the index starts bare.
    freeIndices_.push_back(entity.index);
}

bool World::HasAnyComponent(Entity entity) const {
    if (!IsAlive(entity)) return false;
    for (const auto& storage : storages_) {
        if (storage && storage->Has(entity.index)) return true;
    }
    return false;
}

Filter& World::MakeFilter(std::vector<ComponentTypeId> include, std::vector<ComponentTypeId> exclude) {
    // Sorted and without duplicates, With<A, B> and With<B, A> compare equal below and share one
    // filter.
    std::sort(include.begin(), include.end());
    include.erase(std::unique(include.begin(), include.end()), include.end());
    std::sort(exclude.begin(), exclude.end());
    exclude.erase(std::unique(exclude.begin(), exclude.end()), exclude.end());
    for (const auto& filter : filters_) {
        if (filter->include_ == include && filter->exclude_ == exclude) return *filter;
    }
    filters_.push_back(std::make_unique<Filter>(*this, std::move(include), std::move(exclude)));
    Filter& filter = *filters_.back();
    for (IComponentStorage* storage : filter.includeStorages_) storage->includedBy.push_back(&filter);
    for (IComponentStorage* storage : filter.excludeStorages_) storage->excludedBy.push_back(&filter);

    // Take in the entities that already match, walking the smallest required set.
    IComponentStorage* smallest = filter.includeStorages_.front();
    // A match is in every required storage, so the smallest gives the fewest candidates: 5 checks
    // rather than 1000 for sizes 5 and 1000. FilterFor guarantees at least one.
    for (IComponentStorage* storage : filter.includeStorages_) {
        if (storage->Size() < smallest->Size()) smallest = storage;
    }
    std::vector<std::uint32_t> matching;
    for (std::uint32_t index : smallest->EntityIndices()) {
        if (filter.Matches(index)) matching.push_back(index);
    }
    // Entity order, so a filter made later lists entities the same way each run.
    std::sort(matching.begin(), matching.end());
    for (std::uint32_t index : matching) filter.Add(EntityAt(index));
    return filter;
}

void World::Added(IComponentStorage& storage, Entity entity) {
    for (Filter* filter : storage.includedBy) {
        if (filter->Matches(entity.index)) filter->Add(entity);
    }
    // Gaining an excluded type always ends a match, so no test is needed here.
    for (Filter* filter : storage.excludedBy) filter->Remove(entity.index);
}

void World::SetAnew(IComponentStorage& storage, Entity entity) {
    for (Filter* filter : storage.includedBy) filter->SetAnew(entity.index);
}

void World::Removed(IComponentStorage& storage, Entity entity) {
    for (Filter* filter : storage.includedBy) filter->Remove(entity.index);
    if (!records_[entity.index].alive) return;
    // Losing an excluded type can complete a match: an entity with A and B enters With<A>,
    // Without<B> when B goes.
    for (Filter* filter : storage.excludedBy) {
        if (filter->Matches(entity.index)) filter->Add(entity);
    }
}

}  // namespace zorvic::platform
