// View<C...>: typed iteration over a Filter. It finds where each of its
// component types sits in the filter's entries once, when it is made, so a
// loop reads each component with one load instead of searching the filter's
// types on every access. Every C must be one of the filter's required types.
//
//     auto moving = world.GetView<With<Position, Velocity>, Without<InPoolMarker>>();
//     for (auto [entity, position, velocity] : moving.Iterate()) position.x += velocity.x;
//
// Iterate() locks the filter for the loop, with the filter's rules for what a
// loop sees (Filter.h): the entries of the count taken at the start, skipping
// those that stopped matching. A view is a small value; keep it (a system
// makes its views in Start) or make one where it is needed.
#pragma once

#include <array>
#include <cstddef>
#include <tuple>

#include "platform/ecs/Filter.h"

namespace zorvic::platform {

template <class... C>
class View {
    static_assert(sizeof...(C) > 0, "a view reads at least one component type");

public:
    View() = default;
    explicit View(Filter& filter) : filter_(&filter), columns_{filter.Column(kComponentTypeId<C>)...} {}

    Filter& GetFilter() const { return *filter_; }
    bool IsEmpty() const { return filter_->IsEmpty(); }

    class Iteration {
    public:
        class Iterator {
        public:
            Iterator(const Filter& filter, const std::array<std::size_t, sizeof...(C)>& columns, std::size_t index,
                     std::size_t end)
                : filter_(&filter),
                  columns_(columns),
                  width_(filter.include_.size()),
                  index_(index),
                  end_(end),
                  cell_(index * width_) {
                Skip();
            }
            std::tuple<Entity, C&...> operator*() const {
                // Read afresh each time: the loop body may add entries and so
                // move the filter's lists.
                return Read(filter_->entities_[index_], filter_->cells_.data() + cell_, std::index_sequence_for<C...>{});
            }
            Iterator& operator++() {
                ++index_;
                cell_ += width_;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return index_ == other.index_; }

        private:
            template <std::size_t... K>
            std::tuple<Entity, C&...> Read(Entity entity, void* const* cells, std::index_sequence<K...>) const {
                return {entity, *static_cast<C*>(K == 0 ? first_ : cells[columns_[K]])...};
            }
            // Null entries (left during the lock) have null cells. The first
            // cell found is kept for operator*, which no loop body separates
            // from the step that found it.
            void Skip() {
                if (index_ >= end_) return;
                first_ = (filter_->cells_.data() + cell_)[columns_[0]];
                if (first_ == nullptr) [[unlikely]]
                    SkipNullEntries();
            }
            void SkipNullEntries() {
                do {
                    ++index_;
                    cell_ += width_;
                } while (index_ < end_ && (first_ = (filter_->cells_.data() + cell_)[columns_[0]]) == nullptr);
            }
            const Filter* filter_;
            std::array<std::size_t, sizeof...(C)> columns_;
            std::size_t width_;
            std::size_t index_;
            std::size_t end_;
            std::size_t cell_;  // index_ * width_
            void* first_ = nullptr;
        };

        explicit Iteration(const View& view)
            : lock_(*view.filter_), view_(&view), count_(view.filter_->entities_.size()) {}
        Iterator begin() const { return Iterator(*view_->filter_, view_->columns_, 0, count_); }
        Iterator end() const { return Iterator(*view_->filter_, view_->columns_, count_, count_); }

    private:
        friend class View;
        Filter::Lock lock_;
        const View* view_;
        std::size_t count_;
    };
    [[nodiscard]] Iteration Iterate() const& { return Iteration(*this); }
    // The iteration points at its view: a range-for over a temporary's would
    // outlive it.
    Iteration Iterate() const&& = delete;

    // Calls fn(entity, components...) for every entry, as a loop over
    // Iterate() would.
    template <class Fn>
    void Each(Fn&& fn) const {
        Iteration iteration(*this);
        // Sets that fit in the caches are quick in any order.
        if (iteration.count_ >= kPrefetchFrom && filter_->IsScattered()) {
            EachIn<true>(fn, iteration.count_, std::index_sequence_for<C...>{});
        } else {
            EachIn<false>(fn, iteration.count_, std::index_sequence_for<C...>{});
        }
    }

private:
    // Entries this far ahead are asked for while one is worked on: far enough
    // that a value asked for has come from memory by its turn (64 beat 24, 48,
    // 96 and 128 at a million churned entries).
    static constexpr std::size_t kAhead = 64;
    static constexpr std::size_t kPrefetchFrom = 200000;

    template <bool kPrefetch, class Fn, std::size_t... K>
    void EachIn(Fn& fn, std::size_t count, std::index_sequence<K...>) const {
        const std::size_t width = filter_->include_.size();
        const std::size_t first = columns_[0];
        for (std::size_t i = 0, cell = 0; i < count; ++i, cell += width) {
            // Afresh each time: fn may add entries and so move the lists.
            void* const* cells = filter_->cells_.data() + cell;
            // After churn the entries point all over memory, which no hardware
            // prefetcher follows; in order, asking would only cost.
            if constexpr (kPrefetch) {
                if (i + kAhead < count) (__builtin_prefetch(cells[kAhead * width + columns_[K]]), ...);
            }
            void* head = cells[first];
            if (head == nullptr) [[unlikely]]
                continue;
            fn(filter_->entities_[i], *static_cast<C*>(K == 0 ? head : cells[columns_[K]])...);
        }
    }

    Filter* filter_ = nullptr;
    std::array<std::size_t, sizeof...(C)> columns_{};
};

}  // namespace zorvic::platform
