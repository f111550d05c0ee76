#include "core/ProcessSystem.h"

#include "core/ProcessableComponent.h"
#include "platform/ecs/World.h"

namespace zorvic::core {

void ProcessSystem::Start(platform::World& world) {
    view_ = world.GetView<platform::With<ProcessableComponent>>();
}

void ProcessSystem::Update(float deltaTime) {
    view_.Each([deltaTime](platform::Entity, ProcessableComponent& component) {
        if (component.processable && !component.processable->IsResting()) component.processable->Process(deltaTime);
    });
}

}  // namespace zorvic::core
