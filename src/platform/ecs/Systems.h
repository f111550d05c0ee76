// Systems: an ordered set of update systems and late-update systems over one
// world. Update runs the update systems in the order they were added; then
// LateUpdate runs the late ones. A system added after Start is started just
// before its first Update.
#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/ISystem.h"

namespace zorvic::platform {

class World;

class Systems {
public:
    explicit Systems(World& world) : world_(&world) {}
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    ISystem& AddUpdate(std::unique_ptr<ISystem> system);
    ISystem& AddLateUpdate(std::unique_ptr<ISystem> system);

    // Starts every system not started yet: update systems first, each list in order.
    void Start();
    void Update(float deltaTime);
    void LateUpdate(float deltaTime);

    World& GetWorld() const { return *world_; }
    std::size_t UpdateCount() const { return update_.size(); }
    std::size_t LateUpdateCount() const { return late_.size(); }

    // The first system of type T, or nullptr.
    template <class T>
    T* Find() const {
        for (const auto* list : {&update_, &late_}) {
            for (const auto& entry : *list) {
                if (auto* match = dynamic_cast<T*>(entry.system.get())) return match;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        std::unique_ptr<ISystem> system;
        bool started = false;
    };
    void StartList(std::vector<Entry>& list);
    void Run(std::vector<Entry>& list, float deltaTime);

    World* world_;
    std::vector<Entry> update_;
    std::vector<Entry> late_;
};

}  // namespace zorvic::platform
