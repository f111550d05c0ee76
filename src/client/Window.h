// Window: the SDL2 window with its OpenGL 3.3 core context (functions through
// libepoxy) and Dear ImGui set up on it, with the DejaVu font. High-DPI aware:
// sizes in window points, the framebuffer in pixels.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "client/FontSet.h"

struct SDL_Window;

namespace zorvic::client {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    int minimumWidth = 0;  // the player cannot make it smaller
    int minimumHeight = 0;
    bool vsync = true;
    bool hidden = false;
    std::string title = "Zorvic";
};

class Window {
public:
    // Nothing, with the reason in `error`, when there is no display or no GL 3.3.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    glm::ivec2 Size() const;          // points
    glm::ivec2 DrawableSize() const;  // pixels
    float PixelRatio() const;         // pixels per point
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen_; }

    // Dear ImGui's frame around the caller's drawing: BeginFrame, draw, then
    // RenderInterface (ImGui into the back buffer) and Present (swap).
    void BeginFrame();
    void RenderInterface();
    void Present();

    const FontSet& Fonts() const { return fonts_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool imguiReady_ = false;
    bool fontPixelsReleased_ = false;
    FontSet fonts_;
};

// True when SDL can reach a display (X11 or Wayland, or a driver named in
// SDL_VIDEODRIVER); the message to print otherwise.
bool HasDisplay();
std::string NoDisplayMessage();
// Whether SDL's video driver puts a window on a screen: its offscreen and dummy
// drivers do not, and count only when SDL_VIDEODRIVER (`requested`) names them.
bool DriverShowsAWindow(const std::string& driver, const char* requested);

}  // namespace zorvic::client
