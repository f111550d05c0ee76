// ClientLoop: the window's frame loop. Each frame: SDL events (forwarded to
// Dear ImGui, the joystick, the game's application notifications; F11
// fullscreen, F1 debug console, Esc the pause menu), the joystick to the game,
// one game frame (none while paused), then the world, the world-space views,
// the HUD, the game's windows, the controls hint, the pause menu, the debug
// console. Presses on the interface go to its widgets, the rest steer the hero.
//
// A timed run (--frames/--seconds, and every screenshot run) steps the game by
// a fixed 1/60 s per frame, so it plays the same game time however fast the
// machine draws, writes the screenshot of its last frame and prints its frame
// timings (only timed runs keep them: an open-ended play would pile them up).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/ClientFrame.h"
#include "client/ControlsHint.h"
#include "client/DebugConsolePanel.h"
#include "client/FrameStats.h"
#include "client/HeroPortrait.h"
#include "client/IClientGame.h"
#include "client/IconAtlas.h"
#include "client/JoystickInput.h"
#include "client/PauseMenu.h"
#include "client/SoundPlayer.h"
#include "client/WidgetInput.h"
#include "client/WidgetRenderer.h"
#include "client/Window.h"
#include "client/WorldRenderer.h"

namespace zorvic::platform {
class ScriptedJoystick;
}

struct _SDL_GameController;
struct SDL_Keysym;

namespace zorvic::client {

struct RunOptions {
    static constexpr glm::ivec2 kDefaultSize{1280, 720};
    static constexpr glm::ivec2 kMinimumSize{640, 360};  // the HUD and windows still fit

    std::optional<std::filesystem::path> screenshot;
    std::optional<std::int64_t> frames;  // --seconds too, counted in frames
    glm::ivec2 size = kDefaultSize;  // the window's, in points
    // A timed run's fake clock starts here (UTC seconds).
    std::int64_t startTime = 0;
    // Scripted joystick: the axes at a game time; when set it replaces player input.
    std::function<glm::vec2(double)> script;
    // The script itself, whose presses are checked once the game is up.
    std::shared_ptr<platform::ScriptedJoystick> scriptedStick;

    bool Timed() const { return screenshot || frames; }
    // Frames a timed run plays (a screenshot alone plays two seconds).
    std::int64_t FrameLimit() const;
};

class ClientLoop {
public:
    ClientLoop(Window& window, IClientGame& game);
    ~ClientLoop();
    ClientLoop(const ClientLoop&) = delete;
    ClientLoop& operator=(const ClientLoop&) = delete;

    // False with a message when the renderer cannot start.
    bool Init(std::string& error);
    // Runs until quit or the end of a timed run; the exit code.
    int Run(const RunOptions& options);

    // Asked after every frame; true ends the run as closing the window does
    // (a quit signal, a game that cannot go on).
    void SetStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }

private:
    void HandleEvents(bool& quit);
    void HandleKey(const SDL_Keysym& keysym, bool down, bool repeat);
    // Esc: back out of the pause menu, else close the game's top window, else pause.
    void Escape();
    void Press(std::int64_t pointer, glm::vec2 at);
    void Move(std::int64_t pointer, glm::vec2 at);
    void Release(std::int64_t pointer, glm::vec2 at);
    void Draw();
    // The size in pixels of the equipment window's hero view in the frame
    // just laid out; zero when it is not shown.
    glm::ivec2 PortraitPixels() const;
    // What the game raised this frame, at the player's volume.
    void PlaySounds();
    void OpenGamepad(int index);
    void OpenFirstGamepad();
    using Clock = std::chrono::steady_clock;
    void WaitForFrameRate(Clock::time_point frameStart);

    Window& window_;
    IClientGame& game_;
    WorldRenderer renderer_;
    HeroPortrait portrait_;
    float portraitTime_ = 0.0f;  // real seconds, the sway's clock (a paused game keeps it going)
    glm::ivec2 portraitPixels_{0};
    IconAtlas icons_;
    JoystickInput joystick_;
    WidgetInput widgets_;
    WidgetRenderer widgetRenderer_;
    DebugConsolePanel console_;
    SoundPlayer sound_;
    PauseReasons pauses_;
    PauseMenu pause_{pauses_};
    ControlsHint hint_;
    bool quitChosen_ = false;
    ClientFrame frame_;
    std::vector<PlacedWidget> placed_;  // laid out into each frame, then swapped with the input's
    FrameStats stats_;
    _SDL_GameController* gamepad_ = nullptr;
    std::function<bool()> stopCheck_;
};

}  // namespace zorvic::client
