#include "client/ClientLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <cmath>
#include <iostream>

#include "client/HudDrawer.h"
#include "client/JoystickDrawer.h"
#include "client/LoadingScreenDrawer.h"
#include "client/Screenshot.h"
#include "client/WorldViewsDrawer.h"
#include "platform/Time.h"

namespace zorvic::client {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::optional<Direction> DirectionOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_a:
        case SDLK_LEFT:
            return Direction::Left;
        case SDLK_d:
        case SDLK_RIGHT:
            return Direction::Right;
        case SDLK_w:
        case SDLK_UP:
            return Direction::Up;
        case SDLK_s:
        case SDLK_DOWN:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

long RunOptions::FrameLimit() const {
    if (frames) return *frames;
    if (seconds) return std::max(1L, std::lround(*seconds / platform::Time::kFixedStep));
    return 120;
}

ClientLoop::ClientLoop(Window& window, IClientGame& game) : window_(window), game_(game) {}

ClientLoop::~ClientLoop() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
}

bool ClientLoop::Init(std::string& error) {
    if (!renderer_.Init(error)) return false;
    icons_.Build();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            OpenGamepad(i);
            break;
        }
    }
    return true;
}

void ClientLoop::OpenGamepad(int index) {
    if (gamepad_) return;
    gamepad_ = SDL_GameControllerOpen(index);
}

void ClientLoop::HandleKey(int key, bool down, bool repeat) {
    if (const auto direction = DirectionOf(key)) {
        if (!repeat) joystick_.Key(*direction, down);
        return;
    }
    if (!down || repeat) return;
    if (key == SDLK_F11) window_.ToggleFullscreen();
    if (key == SDLK_F1) console_.Toggle();
}

void ClientLoop::HandleEvents(bool& quit) {
    app::IApplicationEvents* events = game_.ApplicationEvents();
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 points = window_.Size();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        switch (event.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (events) events->OnApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        joystick_.Release();
                        if (events) events->OnApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        if (events) events->OnApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (minimised_ && events) events->OnApplicationPause(false);
                        minimised_ = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (events) events->OnApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (events) events->OnApplicationPause(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!io.WantCaptureKeyboard || event.type == SDL_KEYUP) {
                    HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                    !io.WantCaptureMouse) {
                    joystick_.PointerDown(JoystickInput::kMouse, {event.button.x, event.button.y});
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    joystick_.PointerMove(JoystickInput::kMouse, {event.motion.x, event.motion.y});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    joystick_.PointerUp(JoystickInput::kMouse);
                }
                break;
            case SDL_FINGERDOWN:
                if (!io.WantCaptureMouse) {
                    joystick_.PointerDown(event.tfinger.fingerId,
                                          {event.tfinger.x * points.x, event.tfinger.y * points.y});
                }
                break;
            case SDL_FINGERMOTION:
                joystick_.PointerMove(event.tfinger.fingerId,
                                      {event.tfinger.x * points.x, event.tfinger.y * points.y});
                break;
            case SDL_FINGERUP:
                joystick_.PointerUp(event.tfinger.fingerId);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                OpenGamepad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (gamepad_ &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_)) == event.cdevice.which) {
                    SDL_GameControllerClose(gamepad_);
                    gamepad_ = nullptr;
                    joystick_.Stick({0, 0});
                }
                break;
            default:
                break;
        }
    }
    if (gamepad_) {
        const float x = SDL_GameControllerGetAxis(gamepad_, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        const float y = SDL_GameControllerGetAxis(gamepad_, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        joystick_.Stick({std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)});
    }
}

void ClientLoop::Draw() {
    const glm::vec2 points = window_.Size();
    renderer_.Draw(frame_.world, window_.DrawableSize());

    window_.BeginFrame();
    DrawContext context;
    context.list = ImGui::GetBackgroundDrawList();
    context.screen = points;
    context.font = window_.Font();
    context.bigFont = window_.BigFont();
    context.icons = &icons_;
    context.baseFontSize = 17.0f;
    WorldViewsDrawer::Draw(context, frame_);
    HudDrawer::Draw(context, frame_.hud);
    JoystickDrawer::Draw(context, joystick_);
    game_.DrawWindows(context);
    console_.Draw(frame_.debugActions);
    DrawContext cover = context;
    cover.list = ImGui::GetForegroundDrawList();
    LoadingScreenDrawer::Draw(cover, frame_.loading);
    window_.RenderInterface();
}

int ClientLoop::Run(const RunOptions& options) {
    const bool timed = options.Timed();
    const long limit = timed ? options.FrameLimit() : 0;
    auto last = Clock::now();
    double gameTime = 0.0;
    bool quit = false;
    for (long frame = 0; !quit; ++frame) {
        const auto start = Clock::now();
        HandleEvents(quit);
        if (quit) break;
        const float delta = timed ? platform::Time::kFixedStep : static_cast<float>(Seconds(start - last));
        last = start;

        glm::vec2 axes = joystick_.Axes();
        if (options.script) axes = options.script(gameTime);
        game_.SetJoystick(axes);
        const auto logicStart = Clock::now();
        game_.Update(delta);
        const auto logicEnd = Clock::now();
        gameTime += delta;

        frame_.Clear();
        game_.Describe(frame_, window_.Size());
        Draw();
        const bool lastFrame = timed && frame + 1 >= limit;
        if (lastFrame && options.screenshot) {
            const Image image = Screenshot::Capture(window_.DrawableSize());
            std::string error;
            if (!Screenshot::WritePng(image, *options.screenshot, error)) {
                std::cerr << "zorvic: " << error << "\n";
                return 1;
            }
        }
        window_.Present();
        stats_.Add(Seconds(Clock::now() - start), Seconds(logicEnd - logicStart));
        if (lastFrame) break;
    }
    if (quit) {
        if (app::IApplicationEvents* events = game_.ApplicationEvents()) events->OnApplicationQuit();
    }
    if (options.printStats || timed) std::cout << stats_.Summary() << "\n";
    return 0;
}

}  // namespace zorvic::client
