// Filter: the entities of a World that have every required component and none
// of the excluded ones, kept up to date as components come and go. Count and
// an index give the entities and their components, in the order they started
// to match, except that an entity leaving outside a lock hands its place to
// the last entry (the order the game's systems, and so its runs, go by). For
// loops over many entities use a View (View.h), which finds the place of each
// component type once instead of on every access.
//
// What an iteration sees. Inside a lock (Lock(), or a range-for over
// Iterate() or a View), the list does not shift:
//   - an entity that starts to match is appended after the entries that were
//     there, so a loop over the count taken before it does not reach it;
//   - an entity that stops matching (component added or removed, entity
//     destroyed) leaves its entry in place as a null entity: GetEntity gives
//     Entity::Null() and Get throws, and Iterate skips it;
//   - component values change in place and are seen at once.
// When the last lock goes the null entries are dropped, keeping the order.
// Without a lock, the last entry moves into a leaving entity's place at once:
// a loop that lets entities leave without a lock may then skip one.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ecs/ComponentStorage.h"
#include "platform/ecs/Entity.h"

namespace zorvic::platform {

class World;

class Filter {
public:
    Filter(World& world, std::vector<ComponentTypeId> include, std::vector<ComponentTypeId> exclude);
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // Inside a lock, null entries count.
    int Count() const {
        Settle();
        return static_cast<int>(entities_.size());
    }
    bool IsEmpty() const { return entities_.size() == holes_; }
    // Many entries were moved into the places of leaving ones: the list no
    // longer follows memory, and loops over it ask for values ahead.
    bool IsScattered() const { return moved_ * 8 > entities_.size(); }
    // Moves on whenever an entity starts or stops matching, or World::Set puts
    // a new value over a component it requires (markers aside), so a reader may
    // keep what it worked out from the entries until it moves. A value changed
    // in place through a reference does not move it.
    std::uint64_t Changes() const { return changes_; }
    // Null when out of range or when the entry stopped matching during a lock.
    Entity GetEntity(int index) const {
        Settle();
        return index >= 0 && index < static_cast<int>(entities_.size()) ? entities_[static_cast<std::size_t>(index)]
                                                                          : Entity::Null();
    }
    // The component of the entry; throws std::logic_error for a null entry or a
    // type the entity does not have.
    template <class C>
    C& Get(int index) const {
        Settle();
        if (index >= 0 && index < static_cast<int>(entities_.size())) [[likely]] {
            const auto at = static_cast<std::size_t>(index);
            for (std::size_t k = 0; k < include_.size(); ++k) {
                if (include_[k] == kComponentTypeId<C>) {
                    if (void* cell = cells_[at * include_.size() + k]) [[likely]]
                        return *static_cast<C*>(cell);
                    ThrowEmptyEntry();
                }
            }
            // Not one of the filter's required types: ask its storage.
            const Entity entity = entities_[at];
            ComponentStorage<C>* storage = StorageOf<C>();
            if (!entity.IsNull() && storage) return storage->Get(entity.index);
        }
        ThrowEmptyEntry();
    }
    bool Contains(Entity entity) const;
    // The entity's entry, or -1 when it does not match. Stays right through a
    // lock; outside one a removal may move another entry into its place.
    int IndexOf(Entity entity) const {
        Settle();
        return Contains(entity) ? static_cast<int>(position_[entity.index] - 1) : -1;
    }

    class Lock {
    public:
        // The first lock drops the gaps that removals outside a lock left, so
        // a loop starts on a list without null entries of its own making.
        explicit Lock(Filter& filter) : filter_(&filter) {
            filter_->Settle();
            ++filter_->locks_;
        }
        ~Lock() {
            if (filter_ && --filter_->locks_ == 0) filter_->Settle();
        }
        Lock(Lock&& other) noexcept : filter_(other.filter_) { other.filter_ = nullptr; }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock& operator=(Lock&&) = delete;

    private:
        Filter* filter_;
    };
    [[nodiscard]] Lock Locked() { return Lock(*this); }
    bool IsLocked() const { return locks_ > 0; }

    // Range over the entities that matched when it began and still match.
    class Iteration {
    public:
        class Iterator {
        public:
            Iterator(const Filter* filter, int index, int end) : filter_(filter), index_(index), end_(end) {
                Skip();
            }
            Entity operator*() const { return filter_->GetEntity(index_); }
            Iterator& operator++() {
                ++index_;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return index_ == other.index_; }

        private:
            void Skip() {
                while (index_ < end_ && filter_->GetEntity(index_).IsNull()) ++index_;
            }
            const Filter* filter_;
            int index_;
            int end_;
        };
        explicit Iteration(Filter& filter) : lock_(filter), filter_(&filter), count_(filter.Count()) {}
        Iterator begin() const { return Iterator(filter_, 0, count_); }
        Iterator end() const { return Iterator(filter_, count_, count_); }

    private:
        Lock lock_;
        Filter* filter_;
        int count_;
    };
    [[nodiscard]] Iteration Iterate() { return Iteration(*this); }

    const std::vector<ComponentTypeId>& Included() const { return include_; }
    const std::vector<ComponentTypeId>& Excluded() const { return exclude_; }
    // Where the type's address sits among an entry's required components;
    // throws std::logic_error when the filter does not require it.
    std::size_t Column(ComponentTypeId type) const;

private:
    friend class World;
    template <class... C>
    friend class View;

    template <class C>
    ComponentStorage<C>* StorageOf() const;
    [[noreturn]] static void ThrowEmptyEntry();
    bool Matches(std::uint32_t entityIndex) const;
    void Add(Entity entity);
    void Remove(std::uint32_t entityIndex);
    // A component the entry requires was set over (World::Set on a type it had).
    void SetAnew(std::uint32_t entityIndex) {
        if (entityIndex < position_.size() && position_[entityIndex] != 0) ++changes_;
    }
    // Drops the null entries left by removals outside a lock, keeping the order.
    void Settle() const {
        if (holes_ != 0 && locks_ == 0) Compact();
    }
    void Compact() const;

    World* world_;
    std::vector<ComponentTypeId> include_;
    std::vector<ComponentTypeId> exclude_;
    std::vector<IComponentStorage*> includeStorages_;
    std::vector<IComponentStorage*> excludeStorages_;
    // Settled lazily by const readers, hence mutable.
    mutable std::vector<Entity> entities_;
    // Per entry, the address of each required component (include_ order);
    // values never move, so these stay right while the entry matches. Null
    // for a null entry.
    mutable std::vector<void*> cells_;
    mutable std::vector<std::uint32_t> position_;  // entity index -> entry + 1, 0 = absent
    mutable std::size_t holes_ = 0;                // null entries
    mutable std::size_t firstHole_ = SIZE_MAX;     // lowest null entry, when holes_ != 0
    std::size_t moved_ = 0;                        // entries moved by removals since the list was empty
    std::uint64_t changes_ = 0;
    int locks_ = 0;
};

}  // namespace zorvic::platform

// Filter::Get needs the world's storages.
#include "platform/ecs/World.h"
