// IClientGame: what the window shows and steers. The game (through its view of
// the scene objects and widgets) implements it; so do the tests' scenes.
#pragma once

#include <glm/glm.hpp>

#include "app/ApplicationEvents.h"
#include "client/ClientFrame.h"
#include "core/GameSettings.h"
#include "core/SoundQueue.h"

namespace zorvic::client {

class IClientGame {
public:
    virtual ~IClientGame() = default;

    // The on-screen joystick's axes for the coming frame, -1..1 each.
    virtual void SetJoystick(glm::vec2 axes) = 0;
    // Runs one frame of the game: `deltaTime` real seconds since the last one.
    virtual void Update(float deltaTime) = 0;
    // Fills what to draw now; `screen` is the view's size in points.
    virtual void Describe(ClientFrame& frame, glm::vec2 screen) = 0;
    // The player zooms the camera: above 1 moves it away.
    virtual void Zoom(float /*factor*/) {}
    // The sounds the game raised, for the window to play; nothing when it raises none.
    virtual core::SoundQueue* Sounds() { return nullptr; }
    // Esc: asks the game to close its top window; false when none is open.
    virtual bool CloseTopWindow() { return false; }
    // I: opens the hero's equipment window, or closes it when it is open.
    virtual void ToggleEquipment() {}
    // The player's preferences the window shows and changes (volume, the
    // controls hint); nothing when the game keeps none.
    virtual core::GameSettings::Preferences* Preferences() { return nullptr; }
    // Where focus, pause and quit go; nothing when the game does not listen.
    virtual app::IApplicationEvents* ApplicationEvents() { return nullptr; }
};

}  // namespace zorvic::client
