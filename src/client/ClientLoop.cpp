/*
 * Drives the game from the window: Run repeats input, game step, sounds, description and drawing
 * until something ends it. HandleEvents sorts SDL input between the widgets, the joystick and the
 * pause menu, and Run hands the joystick's axes to the game before each step. The game then fills
 * frame_, which Draw turns into a picture and into the widget placements that the next events are
 * tested against. Everything runs in one thread of control, so the order within a frame matters: a
 * screenshot is read before the picture is presented, and the portrait's size is known one frame
 * late.
 */
#include "client/ClientLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

#include "client/JoystickDrawer.h"
#include "client/Screenshot.h"
#include "client/WarningBanner.h"
#include "items/ItemConfig.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/Screen.h"
#include "platform/widgets/Image.h"
#include "platform/services/Log.h"

namespace zorvic::client {

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// By the key's place on the keyboard, so WASD is the same four keys on an
// AZERTY or Dvorak layout.
std::optional<Direction> DirectionOf(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT:
            return Direction::Left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT:
            return Direction::Right;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP:
            return Direction::Up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

constexpr float kWheelZoom = 0.9f;  // the zoom factor of one wheel notch towards the screen
constexpr float kPinchZoom = 3.0f;  // how strongly a pinch (in screen diagonals) zooms

}  // namespace

std::int64_t RunOptions::FrameLimit() const { return frames.value_or(120); }

ClientLoop::ClientLoop(Window& window, IClientGame& game) : window_(window), game_(game) {}

ClientLoop::~ClientLoop() {
    if (gamepad_) SDL_GameControllerClose(gamepad_);
}

bool ClientLoop::Init(std::string& error) {
    // Only the renderer can make Init fail; without sound the game logs the reason and goes on.
    if (!renderer_.Init(error)) return false;
    portrait_.Init();
    if (std::string why; !sound_.Open(why)) platform::Log::Info("Sound: " + why + "; the game plays silent");
    icons_.Build(platform::Service<items::ItemConfig>::Find());
    OpenFirstGamepad();
    return true;
}

void ClientLoop::OpenGamepad(int index) {
    // The first gamepad keeps control. SDL also announces pads that were already plugged in at the
    // start, and this check keeps such an event from opening a second handle.
    if (gamepad_) return;
    gamepad_ = SDL_GameControllerOpen(index);
}

void ClientLoop::OpenFirstGamepad() {
    // Stops at the first pad that opens; one that fails leaves gamepad_ null, so the next is
    // tried.
    for (int i = 0; i < SDL_NumJoysticks() && !gamepad_; ++i) {
        if (SDL_IsGameController(i)) OpenGamepad(i);
    }
}

void ClientLoop::Press(std::int64_t pointer, glm::vec2 at) {
    if (ImGui::GetIO().WantCaptureMouse || pause_.IsOpen()) return;  // the console, the menu
    // Widgets get the first say, and only a press none of them takes starts steering.
    if (!widgets_.PointerDown(pointer, at)) joystick_.PointerDown(pointer, at);
}

void ClientLoop::Move(std::int64_t pointer, glm::vec2 at) {
    // Moves and releases go to both and are not held back by the console or the menu, so a press
    // begun before either opened can still end.
    widgets_.PointerMove(pointer, at);
    joystick_.PointerMove(pointer, at);
}

void ClientLoop::Release(std::int64_t pointer, glm::vec2 at) {
    widgets_.PointerUp(pointer, at);
    joystick_.PointerUp(pointer);
}

void ClientLoop::Escape() {
    app::IApplicationEvents* events = game_.ApplicationEvents();
    if (pause_.IsOpen()) {
        pause_.Back(events);
    } else if (!game_.CloseTopWindow()) {
        // The hero stops where it is; the held keys and drag are let go.
        joystick_.Release();
        widgets_.Release();
        pause_.Open(events);
    }
}

void ClientLoop::HandleKey(const SDL_Keysym& keysym, bool down, bool repeat) {
    const SDL_Keycode key = keysym.sym;
    if (widgets_.Typing()) {
        // Handled ahead of the repeat check below, so a held backspace keeps deleting.
        if (down && key == SDLK_BACKSPACE) widgets_.Backspace();
        // Escape ends typing just as Enter does; HandleEvents keeps it from the pause menu while a
        // field is being typed in.
        if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)) widgets_.Enter();
        if (down) return;  // typing does not steer; releases still count
    }
    if (const auto direction = DirectionOf(keysym.scancode)) {
        // A repeat changes nothing but still returns, so direction keys never reach the shortcuts
        // below.
        if (!repeat) joystick_.Key(*direction, down);
        return;
    }
    if (!down || repeat) return;
    // The shortcuts go by the letter or key the layout gives, unlike the directions, which go by
    // place.
    if (key == SDLK_F11) window_.ToggleFullscreen();
    if (key == SDLK_F1) console_.Toggle();
    if (key == SDLK_i && !pause_.IsOpen()) game_.ToggleEquipment();
}

void ClientLoop::HandleEvents(bool& quit) {
    app::IApplicationEvents* events = game_.ApplicationEvents();
    const ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 points = window_.Size();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees every event first. Its WantCapture flags are worked out when an ImGui frame
        // begins, so here they describe the previous frame's interface.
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
                        // Key and button releases may go to another window from now on, so
                        // whatever is held is let go here; otherwise the hero could keep walking.
                        joystick_.Release();
                        widgets_.Release();
                        if (events) events->OnApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Run asks for this reason to decide whether to skip drawing.
                        pauses_.Set(PauseReasons::Reason::Minimised, true, events);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        pauses_.Set(PauseReasons::Reason::Minimised, false, events);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // Kept as a reason apart from Minimised, the only one Run's drawing check looks
                // at.
                pauses_.Set(PauseReasons::Reason::Background, true, events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pauses_.Set(PauseReasons::Reason::Background, false, events);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Esc reaches the menu even while it has ImGui's keyboard.
                if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat &&
                    !widgets_.Typing()) {
                    Escape();
                } else if (!io.WantCaptureKeyboard || event.type == SDL_KEYUP) {
                    // Releases pass even while ImGui has the keyboard, so a direction held when
                    // the console took over does not stay pressed.
                    HandleKey(event.key.keysym, event.type == SDL_KEYDOWN, event.key.repeat != 0);
                }
                break;
            case SDL_TEXTINPUT:
                if (!io.WantCaptureKeyboard) widgets_.Type(event.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events. They are dropped here and in the
                // motion and release cases, since the finger events already cover them.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    Press(JoystickInput::kMouse, {event.button.x, event.button.y});
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    Move(JoystickInput::kMouse, {event.motion.x, event.motion.y});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    Release(JoystickInput::kMouse, {event.button.x, event.button.y});
                }
                break;
            case SDL_FINGERDOWN:
                // Two fingers pinch the zoom instead of steering.
                if (SDL_GetNumTouchFingers(event.tfinger.touchId) >= 2) {
                    // The second finger is not passed to Press, so it neither steers nor touches a
                    // widget, and the first finger's drag ends.
                    joystick_.CancelDrag();
                } else {
                    Press(event.tfinger.fingerId, {event.tfinger.x * points.x, event.tfinger.y * points.y});
                }
                break;
            case SDL_MULTIGESTURE:
                // Spreading by 0.1 gives exp(-0.3), about 0.74, and closing by 0.1 gives about
                // 1.35. The exponential makes equal and opposite movements cancel out.
                if (event.mgesture.numFingers == 2) game_.Zoom(std::exp(-event.mgesture.dDist * kPinchZoom));
                break;
            case SDL_MOUSEWHEEL:
                if (!io.WantCaptureMouse) {
                    // A flipped wheel reports the opposite sign, which is turned back so that
                    // forward means the same everywhere.
                    const float notches = event.wheel.preciseY *
                                          (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                    // Rolling forward brings the camera in.
                    game_.Zoom(std::pow(kWheelZoom, notches));
                }
                break;
            case SDL_FINGERMOTION:
                Move(event.tfinger.fingerId, {event.tfinger.x * points.x, event.tfinger.y * points.y});
                break;
            case SDL_FINGERUP:
                Release(event.tfinger.fingerId, {event.tfinger.x * points.x, event.tfinger.y * points.y});
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // For an added device SDL gives its index, which opening needs; for a removed one
                // it gives the instance id, hence the different comparison below.
                OpenGamepad(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (gamepad_ &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_)) == event.cdevice.which) {
                    SDL_GameControllerClose(gamepad_);
                    gamepad_ = nullptr;
                    // The stick is only polled while a pad is open, so without this its last
                    // position would go on steering.
                    joystick_.Stick({0, 0});
                    OpenFirstGamepad();  // another one still plugged in takes over
                }
                break;
            default:
                break;
        }
    }
    if (gamepad_) {
        // Axes run from -32768 to 32767, so the far negative end divides to slightly below -1 and
        // needs the clamp.
        const float x = SDL_GameControllerGetAxis(gamepad_, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        const float y = SDL_GameControllerGetAxis(gamepad_, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        joystick_.Stick({std::clamp(x, -1.0f, 1.0f), std::clamp(y, -1.0f, 1.0f)});
    }
}

void ClientLoop::Draw() {
    // The portrait goes first, at the size its view took in the last frame: a
    // software renderer pays for every switch away from the window's picture
    // and back. The frame a view first shows, it only learns the size.
    const bool portraitShown = frame_.portrait && portraitPixels_.x > 0 && portraitPixels_.y > 0;
    // Done on each frame without a portrait, so the view starts afresh when it next shows.
    if (!frame_.portrait) portrait_.Forget();
    if (portraitShown && portrait_.Due(*frame_.portrait, portraitPixels_, portraitTime_))
        portrait_.Render(renderer_, *frame_.portrait, portraitPixels_, portraitTime_);
    // Set before the world is drawn, so new ground appears in the same frame that describes it.
    if (frame_.ground) renderer_.SetGround(*frame_.ground);
    // The world is sized in pixels, whereas the interface below is laid out in points; the two
    // differ on high-density screens.
    renderer_.Draw(frame_.world, window_.DrawableSize());

    window_.BeginFrame();
    DrawContext context;
    context.list = ImGui::GetBackgroundDrawList();
    context.screen = window_.Size();
    context.fonts = &window_.Fonts();
    context.icons = &icons_;
    if (const ScreenFootprint& hero = renderer_.HeroBody(); !hero.empty) {
        // Normalised device coordinates (y up) to points (y down).
        const glm::vec2 screen = context.screen;
        // On a 1280 by 720 screen, (0, 0.5) becomes (0.5, 0.25) and then (640, 180).
        auto toPoints = [screen](glm::vec2 ndc) { return glm::vec2((ndc.x + 1) * 0.5f, (1 - ndc.y) * 0.5f) * screen; };
        const glm::vec2 a = toPoints(hero.min), b = toPoints(hero.max);
        // Turning y over swaps top and bottom: a lower edge of -0.5 lands at 540 and an upper edge
        // of 0.5 at 180, so the corners are sorted again.
        context.keepClear = DrawContext::KeepClear{glm::min(a, b), glm::max(a, b)};
    }
    context.panels = frame_.hudPanels;
    if (portraitShown)
        context.portrait = DrawContext::Portrait{frame_.portrait->view, portrait_.Texture(), portrait_.UvExtent()};
    widgetRenderer_.Draw(context, frame_.canvases, frame_.world.camera, widgets_, placed_);
    // Must come before SetPlacements, which moves placed_ away: this frame's layout is needed to
    // find the portrait's view.
    portraitPixels_ = PortraitPixels();
    placed_ = widgets_.SetPlacements(std::move(placed_));
    JoystickDrawer::Draw(context, joystick_);
    if (!pause_.IsOpen()) hint_.Draw(context);
    switch (pause_.Draw(context, game_.Preferences(), window_.Fullscreen(), game_.ApplicationEvents())) {
        case PauseMenu::Choice::ToggleFullscreen:
            window_.ToggleFullscreen();
            break;
        case PauseMenu::Choice::Quit:
            // Only noted here, so the frame is finished and presented before Run acts on it.
            quitChosen_ = true;
            break;
        case PauseMenu::Choice::None:
            break;
    }
    // The foreground list lies over ImGui's windows, so the warning stays visible above the
    // console.
    context.list = ImGui::GetForegroundDrawList();
    WarningBanner::Draw(context, frame_.warning);
    console_.Draw(frame_.console);
    window_.RenderInterface();
}

glm::ivec2 ClientLoop::PortraitPixels() const {
    if (!frame_.portrait) return {0, 0};
    const auto shown = std::find_if(placed_.begin(), placed_.end(), [this](const PlacedWidget& p) {
        return p.widget == static_cast<const platform::Widget*>(frame_.portrait->view);
    });
    if (shown == placed_.end()) return {0, 0};
    const glm::vec2 a = shown->Corner(shown->min), b = shown->Corner(shown->max);
    // Pixels per point on each axis: 2560 pixels over 1280 points gives 2, so a view 150 points
    // wide needs 300 pixels. The lower bound of 1 avoids dividing by a zero window size.
    const glm::vec2 toPixels =
        glm::vec2(window_.DrawableSize()) / glm::max(glm::vec2(window_.Size()), glm::vec2(1));
    return glm::ivec2(glm::round(glm::abs(b - a) * toPixels));
}

int ClientLoop::Run(const RunOptions& options) {
    const bool timed = options.Timed();
    const std::int64_t limit = timed ? options.FrameLimit() : 0;
    auto last = Clock::now();
    double gameTime = 0.0;
    bool quit = false;
    int exitCode = 0;
    for (std::int64_t frame = 0; !quit; ++frame) {
        const auto start = Clock::now();
        HandleEvents(quit);
        // Leaves the loop without another step, yet still reaches the quit notification after it.
        if (quit) break;
        const float delta = timed ? platform::Time::kFixedStep : static_cast<float>(Seconds(start - last));
        last = start;
        portraitTime_ += delta;

        const glm::ivec2 points = window_.Size();
        // Updated before the game steps, so its logic sees the current window size.
        platform::Screen::width = points.x;
        platform::Screen::height = points.y;
        const auto logicStart = Clock::now();
        if (!pause_.IsOpen()) {
            const glm::vec2 played = joystick_.Axes();
            // The script is asked for the time before this step, so the first frame reads it at 0.
            // As gameTime stands still during a pause, so does the script.
            const glm::vec2 axes = options.script ? options.script(gameTime) : played;
            game_.SetJoystick(axes);
            game_.Update(delta);
            gameTime += delta;
            // Only the player's own steering shows the hint was read, not a script's.
            hint_.Update(delta, !options.script && glm::length(played) > 0.0f, game_.Preferences());
        }
        const auto logicEnd = Clock::now();
        // Outside the pause check, so queued sounds and volume changes are handled while the menu
        // is open.
        PlaySounds();

        // A minimised window keeps the game going but draws nothing.
        if (pauses_.Has(PauseReasons::Reason::Minimised) && !timed) {
            // The continue below skips the check at the end of the loop, so a minimised game needs
            // its own to be stoppable.
            if (stopCheck_ && stopCheck_()) break;
            SDL_Delay(50);
            continue;
        }
        frame_.Clear();
        game_.Describe(frame_, points);
        // The hint waits while a window of the game is open or any screen
        // canvas of the windows' layers (a pop-up, the loading screen) is up:
        // it would cover their buttons.
        hint_.SetCovered(frame_.windowOpen || ControlsHint::CoveredBy(frame_.canvases, glm::vec2(points)));
        Draw();
        // Frames count from 0: with a limit of 120 the last is frame 119. A limit of 0 still plays
        // one frame.
        const bool lastFrame = timed && frame + 1 >= limit;
        if (lastFrame && options.screenshot) {
            // Read before Present, because the back buffer's content is undefined after a swap.
            const Image image = Screenshot::Capture(window_.DrawableSize());
            std::string error;
            if (!Screenshot::Write(image, *options.screenshot, error)) {
                std::cerr << "zorvic: " << error << "\n";
                exitCode = 1;
            }
        }
        window_.Present();
        // The total covers events, logic, drawing and Present; the second figure covers the logic
        // alone.
        if (timed) stats_.Add(Seconds(Clock::now() - start), Seconds(logicEnd - logicStart));
        if (lastFrame || quitChosen_) break;
        if (stopCheck_ && stopCheck_()) break;
        if (!timed) WaitForFrameRate(start);
    }
    // However the run ends, the game hears that the application quits (it saves then).
    if (app::IApplicationEvents* events = game_.ApplicationEvents()) events->OnApplicationQuit();
    if (timed) std::cout << stats_.Summary() << "\n";
    return exitCode;
}

void ClientLoop::PlaySounds() {
    const core::GameSettings::Preferences* preferences = game_.Preferences();
    // Set every frame, so a change in the settings is heard at once. Muting wins over the volume,
    // and without preferences sounds play at full volume.
    sound_.SetVolume(!preferences ? 1.0f : preferences->muted ? 0.0f : preferences->masterVolume);
    if (core::SoundQueue* sounds = game_.Sounds()) sounds->Drain([this](core::Sound s) { sound_.Play(s); });
}

void ClientLoop::WaitForFrameRate(Clock::time_point frameStart) {
    // The game's target frame rate, where vsync does not already hold it there.
    const int target = platform::Time::targetFrameRate;
    // Zero or less means no cap.
    if (target <= 0) return;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target));
    const auto spent = Clock::now() - frameStart;
    // At 60 frames a second the period is about 16.67 ms: after 10 ms of work the wait is 6 whole
    // milliseconds. With 1 ms or less to go it does not sleep, so a frame already held by vsync is
    // not delayed further.
    if (spent + std::chrono::milliseconds(1) < period) {
        SDL_Delay(static_cast<Uint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(period - spent).count()));
    }
}

}  // namespace zorvic::client
