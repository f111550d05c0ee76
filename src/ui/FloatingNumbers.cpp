/*
 * Turns a call into a one-off request entity, so callers need no reference to the floating-numbers
 * system.
 */
#include "ui/FloatingNumbers.h"

#include <utility>

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "ui/SpawnFloatingNumberComponent.h"

namespace zorvic::ui {

void RequestFloatingNumber(std::string text, const platform::Vector3& position, const platform::Color& color,
                           float size, float timeAlive, platform::World* world) {
    if (!world) world = &platform::Service<platform::World>::Get();
    const platform::Entity entity = world->NewEntity();
    // One entity for each call, so several requests in a frame do not overwrite one another.
    world->Set<SpawnFloatingNumberComponent>(
        entity, SpawnFloatingNumberComponent{std::move(text), position, color, size, timeAlive});
}

}  // namespace zorvic::ui
