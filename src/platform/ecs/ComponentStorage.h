// ComponentStorage<C>: the sparse set holding one component type of a World.
//
// sparse_ maps an entity index to its slot (+1; 0 = absent). Component values
// live in pages of slots that never move, so a reference to a component stays
// valid until that component is removed, however many others come and go.
// Each page is twice the one before (64 slots, 64, 128, 256, ...): a type with
// one value costs little, and a type with a million has them in a few long
// runs of memory that a loop streams through (small fixed pages made such a
// loop twice as slow). dense_ lists the entity indices that have the component, for
// walking the set; slotDense_ finds an entry in it for O(1) removal. Empty
// types (markers) allocate no value storage at all.
//
// A freed slot is reused lowest first, so after heavy churn the values still
// fill memory from the front and entities made one after another sit one
// after another: filters list entries mostly in the order they started to
// match, and a loop over them then walks memory mostly forwards.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zorvic::platform {

class Filter;

using ComponentTypeId = std::uint32_t;

namespace detail {
inline ComponentTypeId NextComponentTypeId() {
    static std::atomic<ComponentTypeId> next{0};
    return next++;
}
}  // namespace detail

// A small dense number per component type, the same across the program.
// Numbered during static initialisation, so reading one costs a plain load.
template <class C>
inline const ComponentTypeId kComponentTypeId = detail::NextComponentTypeId();

template <class C>
ComponentTypeId ComponentTypeOf() {
    return kComponentTypeId<C>;
}

[[noreturn]] void ThrowMissingComponent(const char* typeName);

class IComponentStorage {
public:
    virtual ~IComponentStorage() = default;

    bool Has(std::uint32_t entityIndex) const {
        return entityIndex < sparse_.size() && sparse_[entityIndex] != 0;
    }
    std::size_t Size() const { return dense_.size(); }
    const std::vector<std::uint32_t>& EntityIndices() const { return dense_; }
    virtual void Remove(std::uint32_t entityIndex) = 0;
    // Where the entity's value lives (stable until it is removed); nullptr when absent.
    virtual void* Address(std::uint32_t entityIndex) = 0;
    virtual const char* TypeName() const = 0;

    // Filters to tell when an entity gains or loses this type.
    std::vector<Filter*> includedBy;
    std::vector<Filter*> excludedBy;

protected:
    std::vector<std::uint32_t> sparse_;
    std::vector<std::uint32_t> dense_;
    std::vector<std::uint32_t> slotDense_;
};

template <class C>
class ComponentStorage final : public IComponentStorage {
public:
    static constexpr bool kMarker = std::is_empty_v<C>;
    static constexpr std::uint32_t kFirstPageBits = 6;

    ~ComponentStorage() override {
        if constexpr (!kMarker) {
            for (std::uint32_t index : dense_) Value(sparse_[index] - 1)->~C();
        }
    }

    // Returns the value and whether it was newly added (false: replaced).
    template <class... Args>
    std::pair<C*, bool> Emplace(std::uint32_t entityIndex, Args&&... args) {
        if (Has(entityIndex)) {
            C* value = At(entityIndex);  // same slot: filters keep their pointers
            if constexpr (!kMarker) *value = C(std::forward<Args>(args)...);
            return {value, false};
        }
        if (entityIndex >= sparse_.size())
            sparse_.resize(std::max<std::size_t>(entityIndex + 1, sparse_.size() * 2));
        std::uint32_t slot;
        if (freeCount_ != 0) {
            slot = TakeLowestFreeSlot();
        } else {
            slot = static_cast<std::uint32_t>(slotDense_.size());
            slotDense_.push_back(0);
            if constexpr (!kMarker) {
                if (PageOf(slot) >= pages_.size()) {
                    const std::size_t slots = std::size_t{1} << (kFirstPageBits + (pages_.empty() ? 0 : pages_.size() - 1));
                    pages_.push_back(std::unique_ptr<Page[]>(new Page[slots]));
                }
            }
        }
        sparse_[entityIndex] = slot + 1;
        slotDense_[slot] = static_cast<std::uint32_t>(dense_.size());
        dense_.push_back(entityIndex);
        if constexpr (kMarker) {
            return {At(entityIndex), true};
        } else {
            return {new (Value(slot)) C(std::forward<Args>(args)...), true};
        }
    }

    void Remove(std::uint32_t entityIndex) override {
        if (!Has(entityIndex)) return;
        const std::uint32_t slot = sparse_[entityIndex] - 1;
        if constexpr (!kMarker) Value(slot)->~C();
        const std::uint32_t position = slotDense_[slot];
        const std::uint32_t last = dense_.back();
        dense_[position] = last;
        slotDense_[sparse_[last] - 1] = position;
        dense_.pop_back();
        sparse_[entityIndex] = 0;
        GiveBackSlot(slot);
    }

    // nullptr when absent. Markers answer with a shared empty value.
    C* TryGet(std::uint32_t entityIndex) { return Has(entityIndex) ? At(entityIndex) : nullptr; }

    C& Get(std::uint32_t entityIndex) {
        if (!Has(entityIndex)) [[unlikely]]
            ThrowMissingComponent(TypeName());
        return *At(entityIndex);
    }

    void* Address(std::uint32_t entityIndex) override { return TryGet(entityIndex); }
    const char* TypeName() const override { return typeid(C).name(); }

private:
    // Raw room for one value.
    struct Page {
        alignas(C) std::byte bytes[sizeof(C)];
    };

    // Page 0 holds slots [0, 64), page p > 0 holds [64 << (p - 1), 64 << p).
    static std::size_t PageOf(std::uint32_t slot) {
        return static_cast<std::size_t>(std::bit_width(slot >> kFirstPageBits));
    }
    C* Value(std::uint32_t slot) {
        const std::size_t page = PageOf(slot);
        const std::uint32_t first = page == 0 ? 0 : (1u << (kFirstPageBits + page - 1));
        return std::launder(reinterpret_cast<C*>(pages_[page][slot - first].bytes));
    }
    C* At(std::uint32_t entityIndex) {
        if constexpr (kMarker) {
            static C shared{};
            return &shared;
        } else {
            return Value(sparse_[entityIndex] - 1);
        }
    }

    // Free slots as bits; no word below firstFreeWord_ has one.
    std::uint32_t TakeLowestFreeSlot() {
        std::size_t word = firstFreeWord_;
        while (freeBits_[word] == 0) ++word;
        const auto bit = static_cast<std::uint32_t>(std::countr_zero(freeBits_[word]));
        freeBits_[word] &= freeBits_[word] - 1;
        firstFreeWord_ = static_cast<std::uint32_t>(word);
        --freeCount_;
        return static_cast<std::uint32_t>(word) * 64 + bit;
    }
    void GiveBackSlot(std::uint32_t slot) {
        const std::uint32_t word = slot / 64;
        if (word >= freeBits_.size()) freeBits_.resize(std::max<std::size_t>(word + 1, freeBits_.size() * 2));
        freeBits_[word] |= std::uint64_t{1} << (slot % 64);
        firstFreeWord_ = std::min(firstFreeWord_, word);
        ++freeCount_;
    }

    std::vector<std::unique_ptr<Page[]>> pages_;
    std::vector<std::uint64_t> freeBits_;
    std::uint32_t firstFreeWord_ = 0;
    std::uint32_t freeCount_ = 0;
};

}  // namespace zorvic::platform
