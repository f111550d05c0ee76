#include "core/DiffProcessSystem.h"

#include "core/DiffProcessableComponent.h"
#include "core/FloatExtension.h"
#include "platform/ecs/World.h"

namespace zorvic::core {

void DiffProcessSystem::Start(platform::World& world) {
    filter_ = &world.GetFilter<platform::With<DiffProcessableComponent>>();
}

void DiffProcessSystem::Update(float /*deltaTime*/) {
    const std::int64_t now = NowSeconds();
    auto lock = filter_->Locked();
    const int count = filter_->Count();
    for (int i = 0; i < count; ++i) {
        if (filter_->GetEntity(i).IsNull()) continue;
        if (IDiffProcessable* processable = filter_->Get<DiffProcessableComponent>(i).diffProcessable) {
            processable->Process(now);
        }
    }
}

}  // namespace zorvic::core
