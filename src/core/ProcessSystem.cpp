#include "core/ProcessSystem.h"

#include <algorithm>

#include "core/ProcessableComponent.h"
#include "platform/ecs/World.h"

namespace zorvic::core {

void ProcessSystem::Start(platform::World& world) {
    filter_ = &world.GetFilter<platform::With<ProcessableComponent>>();
    seenChanges_ = kNever;
}

void ProcessSystem::Rescan() {
    awake_.clear();
    woken_->clear();
    const int count = filter_->Count();
    for (int i = 0; i < count; ++i) {
        const platform::Entity entity = filter_->GetEntity(i);
        if (entity.IsNull()) continue;
        auto& component = filter_->Get<ProcessableComponent>(i);
        if (IProcessable* processable = component.processable) {
            processable->entity_ = entity;
            processable->woken_ = woken_;
            if (processable->IsResting()) continue;
        }
        awake_.push_back({i, entity, &component});
    }
    seenChanges_ = filter_->Changes();
}

void ProcessSystem::TakeWoken(int after, int count, std::size_t next) {
    // Swapped out first: what the one called next wakes is put in woken_ again.
    taken_.swap(*woken_);
    for (const platform::Entity entity : taken_) {
        const int at = filter_->IndexOf(entity);
        if (at < 0) continue;
        const Turn turn{at, entity, &filter_->Get<ProcessableComponent>(at)};
        if (at <= after || at >= count) {
            awake_.push_back(turn);
            continue;
        }
        const auto place = std::lower_bound(turns_.begin() + static_cast<std::ptrdiff_t>(next), turns_.end(), at,
                                            [](const Turn& t, int value) { return t.at < value; });
        if (place == turns_.end() || place->at != at) turns_.insert(place, turn);
    }
    taken_.clear();
}

void ProcessSystem::Update(float deltaTime) {
    const platform::Filter::Lock lock(*filter_);
    if (filter_->Changes() != seenChanges_) Rescan();
    // A processable that throws leaves the lists half made: look again next time.
    const std::uint64_t seen = std::exchange(seenChanges_, kNever);
    const int count = filter_->Count();

    turns_.swap(awake_);
    awake_.clear();
    // In turn order from frame to frame, so this is mostly a check; an entry
    // may be there twice (awake, then woken again after a rest).
    if (std::adjacent_find(turns_.begin(), turns_.end(), [](const Turn& a, const Turn& b) { return a.at >= b.at; }) !=
        turns_.end()) {
        std::sort(turns_.begin(), turns_.end(), [](const Turn& a, const Turn& b) { return a.at < b.at; });
        turns_.erase(std::unique(turns_.begin(), turns_.end(), [](const Turn& a, const Turn& b) { return a.at == b.at; }),
                     turns_.end());
    }
    if (!woken_->empty()) TakeWoken(-1, count, 0);

    for (std::size_t next = 0; next < turns_.size();) {
        const Turn turn = turns_[next++];
        // Left while the loop ran: its entry is empty now.
        if (filter_->GetEntity(turn.at) != turn.entity) continue;
        IProcessable* processable = turn.component->processable;
        if (processable && !processable->IsResting()) processable->Process(deltaTime);
        if (!processable || !processable->IsResting()) awake_.push_back(turn);
        if (!woken_->empty()) TakeWoken(turn.at, count, next);
    }
    seenChanges_ = seen;
}

}  // namespace zorvic::core
