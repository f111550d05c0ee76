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
#pragma once

#include <array>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/World.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

class WindowSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    // The window entity of the type; Null when there is none.
    platform::Entity WindowOf(WindowType type);

private:
    void BuildTable();
    void Serve(const OpenWindowComponent& request, platform::Entity window);
    void Open(platform::Entity window, WindowMode mode);
    void Close(platform::Entity window);
    void CloseAllOpened();

    platform::World* world_ = nullptr;
    platform::Filter* requests_ = nullptr;
    platform::Filter* windows_ = nullptr;
    platform::Filter* opened_ = nullptr;
    std::array<platform::Entity, kWindowTypeCount> table_{};
};

}  // namespace zorvic::ui
