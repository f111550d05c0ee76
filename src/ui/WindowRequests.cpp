/*
 * Puts each request on a new entity of its own, so several made before the window system runs do
 * not replace one another.
 */
#include "ui/WindowRequests.h"

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "ui/OpenWindowComponent.h"

namespace zorvic::ui {

void RequestWindow(WindowType type, WindowButtonType buttonType, WindowMode mode, platform::World* world) {
    if (!world) world = &platform::Service<platform::World>::Get();
    world->Set<OpenWindowComponent>(world->NewEntity(), OpenWindowComponent{type, buttonType, mode});
}

}  // namespace zorvic::ui
