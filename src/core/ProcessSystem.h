// ProcessSystem: calls Process(deltaTime) on every processable, each frame,
// in the order of its filter's entries. The count is taken before the loop:
// processables added while it runs wait for the next frame, and one removed
// before its turn is not called (its entry stays empty until the loop ends,
// so nothing shifts).
//
// Resting processables cost nothing: the system keeps the entries that may be
// awake, in entry order, and walks only those, so each is called in the turn
// a walk over the whole list would give it. One woken while the loop runs is
// still called this frame when its turn has not passed. The list is made
// again from the filter whenever entities came or went, or a processable was
// set over another (World::Set).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/ISystem.h"

namespace zorvic::core {

struct ProcessableComponent;

class ProcessSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    struct Turn {
        int at;
        platform::Entity entity;
        // Stays put while the entity holds the entry.
        ProcessableComponent* component;
    };
    // Takes every entry that is not resting, and tells all where to report a wake.
    void Rescan();
    // Puts woken entries whose turn comes after `after` in this frame's turns;
    // the others wait for the next frame.
    void TakeWoken(int after, int count, std::size_t next);

    platform::Filter* filter_ = nullptr;
    // The filter's changes the lists below were made for.
    std::uint64_t seenChanges_ = kNever;
    static constexpr std::uint64_t kNever = UINT64_MAX;
    // Every entry whose processable is not resting is here or in woken_.
    std::vector<Turn> awake_;
    std::shared_ptr<std::vector<platform::Entity>> woken_ = std::make_shared<std::vector<platform::Entity>>();
    std::vector<Turn> turns_;
    std::vector<platform::Entity> taken_;
};

}  // namespace zorvic::core
