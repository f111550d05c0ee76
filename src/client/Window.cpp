/*
 * Brings up SDL, a window, an OpenGL 3.3 context and Dear ImGui in that order, then wraps each
 * frame drawn through them. A failure up to the context check fills `error` and returns null,
 * while a missing icon or font is tolerated. Once the Window object exists, an early return leaves
 * cleanup to its destructor, which undoes just the stages reached. Sizes are asked of SDL on each
 * call and not cached, so a resize needs no bookkeeping here.
 */
#include "client/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdlib>

#include "client/AppIcon.h"
#include "client/WaylandMessages.h"
#include "platform/services/Log.h"

namespace zorvic::client {

namespace {

// A variable set to an empty string counts as unset.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// Reads the environment and contacts nothing, so a DISPLAY that names a dead server still passes
// here; Open catches that case after SDL_Init by asking which driver SDL chose.
bool HasDisplay() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

// "x11" passes and an empty name fails. "dummy" fails when `requested` is null but passes for
// "x11,dummy", since the name is searched for inside the whole list.
bool DriverShowsAWindow(const std::string& driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return !driver.empty();
    // Asked for by name (tests, tools): the player knows nothing will show.
    return requested && std::string(requested).find(driver) != std::string::npos;
}

std::string NoDisplayMessage() {
    return "zorvic: there is no display to open the game window on.\n"
           "  To run the game without a window:   zorvic sim --seconds 600\n"
           "  To run the window on a virtual one: xvfb-run -a -s \"-screen 0 1280x720x24\" zorvic\n";
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!HasDisplay()) {
        error = NoDisplayMessage();
        return nullptr;
    }
    // Declared outside the block because `probe` must end right after SDL_Init, while the result
    // is needed later.
    bool started = false;
    {
        // SDL probes Wayland when X does not answer; its library's complaints are not for the player.
        const WaylandMessages probe;
        started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) == 0;
    }
    if (!started) {
        error = std::string("zorvic: cannot start SDL: ") + SDL_GetError() + "\n" + NoDisplayMessage();
        return nullptr;
    }
    // A display that does not answer makes SDL fall back to a driver that shows
    // nothing; the game would play unseen for ever, holding the save.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL returns null when no driver is running; the empty string stands in because a std::string
    // cannot be built from null, and it is rejected like any driver that shows nothing.
    if (!DriverShowsAWindow(driver ? driver : "", std::getenv("SDL_VIDEODRIVER"))) {
        const char* named = EnvSet("DISPLAY") ? std::getenv("DISPLAY") : std::getenv("WAYLAND_DISPLAY");
        error = "zorvic: the display " + std::string(named ? named : "") +
                " does not answer (SDL could only offer its \"" + (driver ? driver : "") + "\" driver).\n" +
                NoDisplayMessage();
        // No Window exists yet whose destructor would do this.
        SDL_Quit();
        return nullptr;
    }
    // These must precede SDL_CreateWindow and SDL_GL_CreateContext, which read them; set later
    // they would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // Plain `new`, as the private constructor is out of make_unique's reach.
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) {
        error = std::string("zorvic: cannot open the window: ") + SDL_GetError() + "\n" + NoDisplayMessage();
        return nullptr;
    }
    {
        // The surface borrows the icon's pixels, so `icon` must outlive it; a row is 64 * 4 = 256
        // bytes. SDL keeps its own copy of the icon, so both can go at the end of the block.
        const IconCanvas icon = AppIcon::Paint(64);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(icon.Pixels().data()), icon.Size(), icon.Size(), 32, icon.Size() * 4,
            SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            SDL_SetWindowIcon(window->window_, surface);
            SDL_FreeSurface(surface);
        }
    }
    if (options.minimumWidth > 0 && options.minimumHeight > 0)
        SDL_SetWindowMinimumSize(window->window_, options.minimumWidth, options.minimumHeight);
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("zorvic: cannot get an OpenGL 3.3 context: ") + SDL_GetError() + "\n";
        return nullptr;
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    // Epoxy reports ten times the major version plus the minor, so 3.3 is 33 and 2.1 is 21. It
    // asks the current context, hence the MakeCurrent first.
    if (epoxy_gl_version() < 33) {
        error = "zorvic: the graphics driver offers OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + "; the game needs 3.3\n";
        return nullptr;
    }
    // Late swap tearing (-1) where offered, else plain vsync.
    if (options.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window layout comes from the game, not from a file
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8.0f;
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    style.WindowBorderSize = 0.0f;

    // Fonts are rasterised at the pixel density so text stays sharp on high-DPI screens.
    const float ratio = window->PixelRatio();
    if (!window->fonts_.Load(*io.Fonts, ratio)) {
        platform::Log::Error(std::string("Font not found: ") + FontSet::RegularPath() +
                               "; using the built-in font");
    }
    io.FontDefault = window->fonts_.Default();
    // Undoes the denser baking: 2560 pixels across 1280 points give a ratio of 2 and a scale of
    // 0.5, so text keeps its size in points.
    io.FontGlobalScale = 1.0f / ratio;
    ImGui_ImplSDL2_InitForOpenGL(window->window_, window->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set last, so the destructor shuts the backends down only after both were started.
    window->imguiReady_ = true;
    return window;
}

// Runs in reverse order of creation: the OpenGL backend frees its objects while the context still
// lives, and the context goes before its window.
Window::~Window() {
    if (imguiReady_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

glm::ivec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// Measured on the width alone. A zero width gives 1, which also keeps the 1 / ratio in Open
// finite.
float Window::PixelRatio() const {
    const glm::ivec2 points = Size();
    const glm::ivec2 pixels = DrawableSize();
    return points.x > 0 && pixels.x > 0 ? static_cast<float>(pixels.x) / static_cast<float>(points.x) : 1.0f;
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::BeginFrame() {
    // The first call uploads the font atlas, so the release below must stay after it.
    ImGui_ImplOpenGL3_NewFrame();
    if (!fontPixelsReleased_) {
        // The font atlas is on the GPU now; its CPU copies are tens of megabytes,
        // and the font files it was baked from (eight copies) six more.
        ImGui::GetIO().Fonts->ClearTexData();
        ImGui::GetIO().Fonts->ClearInputData();
        fontPixelsReleased_ = true;
    }
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

// Does not clear, so the interface lands over what the caller drew. The viewport is in framebuffer
// pixels, not window points.
void Window::RenderInterface() {
    ImGui::Render();
    const glm::ivec2 pixels = DrawableSize();
    glViewport(0, 0, pixels.x, pixels.y);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace zorvic::client
