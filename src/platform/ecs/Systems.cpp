/*
 * Runs two lists of systems whose entries carry a started flag that Start and the per-frame pass
 * both check, so no system is started twice.
 */
#include "platform/ecs/Systems.h"

namespace zorvic::platform {

ISystem& Systems::AddUpdate(std::unique_ptr<ISystem> system) {
    update_.push_back({std::move(system), false});
    return *update_.back().system;
}

ISystem& Systems::AddLateUpdate(std::unique_ptr<ISystem> system) {
    late_.push_back({std::move(system), false});
    return *late_.back().system;
}

void Systems::Start() {
    StartList(update_);
    StartList(late_);
}

void Systems::StartList(std::vector<Entry>& list) {
    // By index: a system's Start may add systems.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].started) continue;
        // Set before the call, so a Start that re-enters this list does not start the same system
        // again.
        list[i].started = true;
        list[i].system->Start(*world_);
    }
}

void Systems::Run(std::vector<Entry>& list, float deltaTime) {
    // The size is read at each step, so a system added mid-pass still runs in it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].started) {
            list[i].started = true;
            list[i].system->Start(*world_);
        }
        list[i].system->Update(deltaTime);
    }
}

void Systems::Update(float deltaTime) {
    Run(update_, deltaTime);
}

void Systems::LateUpdate(float deltaTime) {
    Run(late_, deltaTime);
}

}  // namespace zorvic::platform
