/*
 * Turns window requests into calls on AWindow and keeps the record of what is open in step with
 * them. Start must run first, as it takes the views and fills the type table. Update then finds
 * each request's window through WindowOf and hands both to Serve, where Open and Close change the
 * window, its OpenedMarker and the opening order together. The marker decides whether a window
 * counts as open; the order list only ranks the open ones.
 */
#include "ui/WindowSystem.h"

#include <algorithm>
#include <string>

#include "core/SoundQueue.h"
#include "platform/base/Service.h"
#include "platform/services/Log.h"
#include "ui/AWindow.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowComponent.h"

namespace zorvic::ui {

using platform::Entity;
using platform::With;

WindowSystem::~WindowSystem() {
    // Start registers this object as the service, so the entry must go before the object does.
    platform::Service<WindowSystem>::Unset(this);
}

void WindowSystem::Start(platform::World& world) {
    platform::Service<WindowSystem>::Set(this);
    world_ = &world;
    requests_ = world.GetView<With<OpenWindowComponent>>();
    windows_ = world.GetView<With<WindowComponent>>();
    opened_ = &world.GetFilter<With<WindowComponent, OpenedMarker>>();
    BuildTable();
}

void WindowSystem::BuildTable() {
    // Starts from an empty table, so entries of windows that have gone do not survive a rebuild.
    table_.fill(Entity::Null());
    for (auto [entity, window] : windows_.Iterate()) {
        const auto index = static_cast<std::size_t>(window.type);
        if (index >= table_.size()) continue;
        // The first window the view yields for a type keeps the slot.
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
    // A negative type becomes a huge index in the cast and is turned away here too.
    if (index >= table_.size()) return Entity::Null();
    // A table entry may be stale, so it counts only while its entity still has a WindowComponent
    // of this type.
    const auto registered = [&] {
        const Entity entity = table_[index];
        const auto* window = world_->TryGet<WindowComponent>(entity);
        return window && window->type == type;
    };
    // One rebuild is tried before giving up, so a type with no window costs a rebuild on every
    // request.
    if (!registered()) BuildTable();
    return registered() ? table_[index] : Entity::Null();
}

void WindowSystem::Update(float /*deltaTime*/) {
    if (requests_.IsEmpty()) return;
    for (auto [entity, pending] : requests_.Iterate()) {
        const OpenWindowComponent request = pending;  // removed below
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
    // This runs before the new window is marked and listed, so the sweep cannot close what is
    // about to open.
    if (mode == WindowMode::Single) CloseAllOpened();
    const WindowComponent& component = world_->Get<WindowComponent>(window);
    if (AWindow* w = component.window) w->Open();
    world_->Set<OpenedMarker>(window);
    core::SoundQueue::Play(core::Sound::WindowOpen);
    Opened(component.type);
}

void WindowSystem::Close(Entity window) {
    const WindowComponent& component = world_->Get<WindowComponent>(window);
    if (AWindow* w = component.window) w->Close();
    world_->Remove<OpenedMarker>(window);
    Closed(component.type);
}

void WindowSystem::Opened(WindowType type) {
    // Taking the type out first moves a window opened again to the top without listing it twice:
    // Inventory, Build becomes Build, Inventory when Inventory is reopened. It also means the list
    // cannot outgrow one slot per type.
    Closed(type);
    if (openCount_ < openOrder_.size()) openOrder_[openCount_++] = type;
}

void WindowSystem::Closed(WindowType type) {
    const auto end = openOrder_.begin() + static_cast<std::ptrdiff_t>(openCount_);
    // Closes the gap while keeping the order of the rest; a type that is not listed leaves the
    // count as it was.
    const auto kept = std::remove(openOrder_.begin(), end, type);
    openCount_ = static_cast<std::size_t>(kept - openOrder_.begin());
}

std::optional<WindowType> WindowSystem::TopWindow() const {
    // Walks from newest to oldest; testing before the decrement lets the unsigned index stop at 0
    // without wrapping.
    for (std::size_t i = openCount_; i-- > 0;) {
        const WindowType type = openOrder_[i];
        if (type == WindowType::Respawn) continue;
        const auto index = static_cast<std::size_t>(type);
        // A window opened or closed behind the system's back (its own Open or
        // Close) keeps or loses its marker the system goes by.
        if (world_ && world_->Has<OpenedMarker>(table_[index])) return type;
    }
    return std::nullopt;
}

std::optional<WindowType> WindowSystem::CloseTopWindow() {
    // A pop-up that opened itself (the new-item window) is over whatever the
    // system opened; it closes itself too, as its own button would.
    if (world_) {
        for (auto [entity, component] : windows_.Iterate()) {
            AWindow* window = component.window;
            // Marked windows are left to the request below, so that their marker and place in the
            // order are updated on closing.
            if (!window || component.type == WindowType::Respawn || world_->Has<OpenedMarker>(entity)) continue;
            // With no marker to go by, a window counts as shown when its group takes input and is
            // active in the hierarchy.
            if (window->canvasGroup && window->canvasGroup->interactable &&
                window->canvasGroup->ActiveInHierarchy()) {
                const WindowType type = component.type;  // Close may change the world
                window->Close();
                return type;
            }
        }
    }
    const auto top = TopWindow();
    if (top && world_) {
        // The window stays open until Update serves this, so a second call before then returns the
        // same type again.
        world_->Set<OpenWindowComponent>(world_->NewEntity(),
                                         OpenWindowComponent{*top, WindowButtonType::Close, WindowMode::Single});
    }
    return top;
}

void WindowSystem::CloseAllOpened() {
    for (Entity window : opened_->Iterate()) Close(window);
}

}  // namespace zorvic::ui
