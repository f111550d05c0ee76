// WindowSystem: serves window requests once per frame. Each OpenWindowComponent,
// in the world's order, opens (Single closes every open window first), closes
// or toggles the window registered for its type, and is removed. OpenedMarker
// on a window's entity is the only open state kept; a Single request for an
// open window closes and reopens it.
//
// Windows are found by type in a table built at start from every entity with a
// WindowComponent; a type missing from it (a window of a scene loaded later)
// has the table rebuilt, and a request for a type with no window at all is
// dropped with a warning.
//
// It also keeps the order windows opened in, so the player's Esc (or a phone's
// back button) closes the one on top; it serves as a service for that.
#pragma once

#include <array>
#include <optional>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"
#include "platform/ecs/World.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

struct WindowComponent;

class WindowSystem : public platform::ISystem {
public:
    WindowSystem() = default;
    ~WindowSystem() override;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    // The window entity of the type; Null when there is none.
    platform::Entity WindowOf(WindowType type);

    // The open window opened last, leaving out the respawn window (it closes
    // when the hero is back, not before); nothing when none is open.
    std::optional<WindowType> TopWindow() const;
    // Closes the top window: a pop-up that opened itself and is shown at once
    // (as its own button would), else the top window by a request served in
    // the coming frame. The type it closes, or nothing.
    std::optional<WindowType> CloseTopWindow();

private:
    void BuildTable();
    void Serve(const OpenWindowComponent& request, platform::Entity window);
    void Open(platform::Entity window, WindowMode mode);
    void Close(platform::Entity window);
    void CloseAllOpened();

    platform::World* world_ = nullptr;
    platform::View<OpenWindowComponent> requests_;
    platform::View<WindowComponent> windows_;
    platform::Filter* opened_ = nullptr;
    void Opened(WindowType type);
    void Closed(WindowType type);

    std::array<platform::Entity, kWindowTypeCount> table_{};
    // The open windows' types, oldest first (no window twice).
    std::array<WindowType, kWindowTypeCount> openOrder_{};
    std::size_t openCount_ = 0;
};

}  // namespace zorvic::ui
