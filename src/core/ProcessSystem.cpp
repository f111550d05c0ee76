#include "core/ProcessSystem.h"

#include "core/ProcessableComponent.h"
#include "platform/ecs/World.h"

namespace zorvic::core {

void ProcessSystem::Start(platform::World& world) {
    filter_ = &world.GetFilter<platform::With<ProcessableComponent>>();
}

void ProcessSystem::Update(float deltaTime) {
    auto lock = filter_->Locked();
    const int count = filter_->Count();
    for (int i = 0; i < count; ++i) {
        if (filter_->GetEntity(i).IsNull()) continue;
        if (IProcessable* processable = filter_->Get<ProcessableComponent>(i).processable) {
            processable->Process(deltaTime);
        }
    }
}

}  // namespace zorvic::core
