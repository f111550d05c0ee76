/*
 * Start binds the view that Update walks, so it has to run first.
 */
#include "core/DiffProcessSystem.h"

#include "core/DiffProcessableComponent.h"
#include "core/FloatExtension.h"
#include "platform/ecs/World.h"

namespace zorvic::core {

void DiffProcessSystem::Start(platform::World& world) {
    view_ = world.GetView<platform::With<DiffProcessableComponent>>();
}

void DiffProcessSystem::Update(float /*deltaTime*/) {
    // Read once, so every component in this pass gets the same second.
    const std::int64_t now = NowSeconds();
    view_.Each([now](platform::Entity, DiffProcessableComponent& component) {
        if (component.diffProcessable) component.diffProcessable->Process(now);
    });
}

}  // namespace zorvic::core
