// GameView: the running game as the window sees it. Each frame it hands the
// player's joystick to the game (as the IJoystick service the hero reads),
// runs one frame of the game loop, and reads back what to draw: the scenes'
// models and camera (SceneReader), every shown canvas (CanvasRegistry) and the
// debug console's actions.
#pragma once

#include <functional>

#include "client/IClientGame.h"
#include "client/SceneReader.h"
#include "client/WindowJoystick.h"
#include "platform/base/Service.h"

namespace zorvic::platform {
class GameLoop;
}

namespace zorvic::client {

class GameView : public IClientGame {
public:
    // `frame` runs one frame of the game (the composition root's, which also
    // polls requests and saves); without it the loop's frame runs alone.
    GameView(platform::GameLoop& loop, app::IApplicationEvents* events,
             std::function<void(float)> frame = nullptr);
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    void SetJoystick(glm::vec2 axes) override { joystick_.Set(axes); }
    void Update(float deltaTime) override;
    void Zoom(float factor) override;
    bool CloseTopWindow() override;
    void ToggleEquipment() override;
    core::SoundQueue* Sounds() override { return platform::Service<core::SoundQueue>::Find(); }
    core::GameSettings::Preferences* Preferences() override;
    void Describe(ClientFrame& frame, glm::vec2 screen) override;
    app::IApplicationEvents* ApplicationEvents() override { return events_; }
    // Where the line for the warning banner comes from each frame.
    void SetWarning(std::function<std::string()> warning) { warning_ = std::move(warning); }

private:
    platform::GameLoop& loop_;
    app::IApplicationEvents* events_;
    std::function<void(float)> frame_;
    std::function<std::string()> warning_;
    WindowJoystick joystick_;
    SceneReader reader_;
    std::vector<platform::Scene*> scenes_;  // kept from frame to frame
};

}  // namespace zorvic::client
