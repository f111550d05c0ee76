#include "ui/WindowSystem.h"

#include <string>

#include "platform/services/Log.h"
#include "ui/AWindow.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowComponent.h"

namespace zorvic::ui {

using platform::Entity;
using platform::With;

void WindowSystem::Start(platform::World& world) {
    world_ = &world;
    requests_ = &world.GetFilter<With<OpenWindowComponent>>();
    windows_ = &world.GetFilter<With<WindowComponent>>();
    opened_ = &world.GetFilter<With<WindowComponent, OpenedMarker>>();
    BuildTable();
}

void WindowSystem::BuildTable() {
    table_.fill(Entity::Null());
    for (Entity entity : windows_->Iterate()) {
        const WindowComponent& window = world_->Get<WindowComponent>(entity);
        const auto index = static_cast<std::size_t>(window.type);
        if (index >= table_.size()) continue;
        if (table_[index]) {
            platform::Log::Warning("WindowSystem: a second window of type " +
                                   std::string(WindowTypeName(window.type)) + " is ignored");
            continue;
        }
        table_[index] = entity;
    }
}

Entity WindowSystem::WindowOf(WindowType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= table_.size()) return Entity::Null();
    const auto registered = [&] {
        const Entity entity = table_[index];
        const auto* window = world_->TryGet<WindowComponent>(entity);
        return window && window->type == type;
    };
    if (!registered()) BuildTable();
    return registered() ? table_[index] : Entity::Null();
}

void WindowSystem::Update(float /*deltaTime*/) {
    if (requests_->IsEmpty()) return;
    for (Entity entity : requests_->Iterate()) {
        const OpenWindowComponent request = world_->Get<OpenWindowComponent>(entity);
        if (const Entity window = WindowOf(request.type)) {
            Serve(request, window);
        } else {
            platform::Log::Warning("WindowSystem: no window of type " +
                                   std::string(WindowTypeName(request.type)) + " to serve a request");
        }
        world_->Remove<OpenWindowComponent>(entity);
        // A request made on an entity of its own leaves nothing behind.
        if (!world_->HasAnyComponent(entity)) world_->DestroyEntity(entity);
    }
}

void WindowSystem::Serve(const OpenWindowComponent& request, Entity window) {
    switch (request.buttonType) {
        case WindowButtonType::Close:
            Close(window);
            break;
        case WindowButtonType::Open:
            Open(window, request.mode);
            break;
        case WindowButtonType::Both:
            if (world_->Has<OpenedMarker>(window)) {
                Close(window);
            } else {
                Open(window, request.mode);
            }
            break;
    }
}

void WindowSystem::Open(Entity window, WindowMode mode) {
    if (mode == WindowMode::Single) CloseAllOpened();
    if (AWindow* w = world_->Get<WindowComponent>(window).window) w->Open();
    world_->Set<OpenedMarker>(window);
}

void WindowSystem::Close(Entity window) {
    if (AWindow* w = world_->Get<WindowComponent>(window).window) w->Close();
    world_->Remove<OpenedMarker>(window);
}

void WindowSystem::CloseAllOpened() {
    for (Entity window : opened_->Iterate()) Close(window);
}

}  // namespace zorvic::ui
