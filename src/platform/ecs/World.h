// World: the entity-component world. Entities are rows; each component type
// lives in its own sparse set (ComponentStorage); empty types are markers and
// cost no value storage. Filters (With<...>, Without<...>) are made once and
// kept current on every add and remove, so reading one costs no search;
// GetView gives the typed view that loops over one (View.h).
//
// Set adds or replaces; Get throws std::logic_error when the entity is gone or
// lacks the component (a program error); TryGet answers nullptr instead; Has
// and Remove are quiet on stale handles. Destroying an entity removes all its
// components; its handle is stale from then on, even after the index is reused.
//
// The game has one default world, registered as Service<World>; the scenes
// that make entities in it must go before it does.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ecs/ComponentStorage.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/View.h"

namespace zorvic::platform {

template <class... C>
class View;

template <class... C>
struct With {};
template <class... C>
struct Without {};

namespace detail {
inline std::size_t NextFilterKey() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
}  // namespace detail

// A small dense number per With/Without pair, the same across the program.
template <class Inc, class Exc>
inline const std::size_t kFilterKey = detail::NextFilterKey();

class World {
public:
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Entity NewEntity();
    void DestroyEntity(Entity entity);
    bool IsAlive(Entity entity) const {
        return entity.index < records_.size() && records_[entity.index].alive &&
               records_[entity.index].generation == entity.generation;
    }
    std::size_t EntityCount() const { return aliveCount_; }
    // Whether the entity holds any component at all (false for a stale handle).
    // Systems that consume requests drop an entity that holds nothing else.
    bool HasAnyComponent(Entity entity) const;

    template <class C, class... Args>
    C& Set(Entity entity, Args&&... args) {
        RequireAlive(entity);
        auto& storage = Storage<C>();
        auto [value, added] = storage.Emplace(entity.index, std::forward<Args>(args)...);
        if (added) {
            Added(storage, entity);
        } else if constexpr (!ComponentStorage<C>::kMarker) {
            // A value set anew is a new component to readers that keep what they made of the old one.
            SetAnew(storage, entity);
        }
        return *value;
    }

    template <class C>
    C& Get(Entity entity) {
        RequireAlive(entity);
        return Storage<C>().Get(entity.index);
    }

    template <class C>
    C* TryGet(Entity entity) {
        if (!IsAlive(entity)) return nullptr;
        auto* storage = FindStorage<C>();
        return storage ? storage->TryGet(entity.index) : nullptr;
    }

    template <class C>
    bool Has(Entity entity) const {
        if (!IsAlive(entity)) return false;
        const auto* storage = FindStorage<C>();
        return storage && storage->Has(entity.index);
    }

    template <class C>
    void Remove(Entity entity) {
        if (!IsAlive(entity)) return;
        auto* storage = FindStorage<C>();
        if (!storage || !storage->Has(entity.index)) return;
        storage->Remove(entity.index);
        Removed(*storage, entity);
    }

    // The filter of entities with every type of Inc and none of Exc; the same
    // filter object for the same types, for the life of the world.
    // Asked for in loops too: after the first call it is one indexed load.
    template <class Inc, class Exc = Without<>>
    Filter& GetFilter() {
        const std::size_t key = kFilterKey<Inc, Exc>;
        if (key < filtersByKey_.size() && filtersByKey_[key]) [[likely]]
            return *filtersByKey_[key];
        Filter& filter = FilterFor(static_cast<Inc*>(nullptr), static_cast<Exc*>(nullptr));
        if (key >= filtersByKey_.size()) filtersByKey_.resize(key + 1, nullptr);
        filtersByKey_[key] = &filter;
        return filter;
    }
    // A typed view of that filter over all of Inc's types, in Inc's order.
    template <class Inc, class Exc = Without<>>
    auto GetView() {
        return ViewFor(GetFilter<Inc, Exc>(), static_cast<Inc*>(nullptr));
    }

    template <class C>
    ComponentStorage<C>& Storage() {
        const ComponentTypeId id = ComponentTypeOf<C>();
        if (id >= storages_.size()) storages_.resize(id + 1);
        if (!storages_[id]) storages_[id] = std::make_unique<ComponentStorage<C>>();
        return static_cast<ComponentStorage<C>&>(*storages_[id]);
    }

    template <class C>
    ComponentStorage<C>* FindStorage() const {
        const ComponentTypeId id = kComponentTypeId<C>;
        return id < storages_.size() ? static_cast<ComponentStorage<C>*>(storages_[id].get()) : nullptr;
    }

private:
    friend class Filter;

    struct Record {
        std::uint32_t generation = 0;
        bool alive = false;
    };

    template <class... I, class... E>
    Filter& FilterFor(With<I...>*, Without<E...>*) {
        static_assert(sizeof...(I) > 0, "a filter needs at least one required component");
        (Storage<I>(), ...);
        (Storage<E>(), ...);
        return MakeFilter({ComponentTypeOf<I>()...}, {ComponentTypeOf<E>()...});
    }

    template <class... I>
    static View<I...> ViewFor(Filter& filter, With<I...>*) {
        return View<I...>(filter);
    }
    Filter& MakeFilter(std::vector<ComponentTypeId> include, std::vector<ComponentTypeId> exclude);
    void RequireAlive(Entity entity) const {
        if (!IsAlive(entity)) throw std::logic_error("entity is not alive");
    }
    void Added(IComponentStorage& storage, Entity entity);
    void Removed(IComponentStorage& storage, Entity entity);
    void SetAnew(IComponentStorage& storage, Entity entity);
    Entity EntityAt(std::uint32_t index) const { return {index, records_[index].generation}; }

    std::vector<Record> records_;
    std::vector<std::uint32_t> freeIndices_;
    std::size_t aliveCount_ = 0;
    std::vector<std::unique_ptr<IComponentStorage>> storages_;
    std::vector<std::unique_ptr<Filter>> filters_;
    // By the With/Without pair's number; several pairs may share a filter.
    std::vector<Filter*> filtersByKey_;
};

template <class C>
ComponentStorage<C>* Filter::StorageOf() const {
    return world_->FindStorage<C>();
}

}  // namespace zorvic::platform
