// PauseMenu: Esc's menu over the paused game: resume, full screen, volume and
// mute, the controls, quit. Opening it goes through the game's own pause path
// (IApplicationEvents: the game raises its stop event and flushes the save, as
// when the window is minimised); closing it resumes, unless another of the
// window's PauseReasons still holds the game paused. While it is open the
// window loop runs no game frames. Esc inside it goes back from the controls
// page, then resumes.
#pragma once

#include "app/ApplicationEvents.h"
#include "client/PauseReasons.h"
#include "core/GameSettings.h"

namespace zorvic::client {

struct DrawContext;

class PauseMenu {
public:
    enum class Page { Main, Controls };
    // What the player chose this frame, for the window to carry out.
    enum class Choice { None, ToggleFullscreen, Quit };

    explicit PauseMenu(PauseReasons& pauses) : pauses_(pauses) {}

    bool IsOpen() const { return open_; }
    Page CurrentPage() const { return page_; }

    void Open(app::IApplicationEvents* events);
    void Close(app::IApplicationEvents* events);
    // Esc while open: back to the main page, or resume from it.
    void Back(app::IApplicationEvents* events);
    void ShowControls() { page_ = Page::Controls; }

    // Draws the menu over the picture (an ImGui frame must be open). The
    // volume and mute change `preferences` at once; nothing when it is null.
    Choice Draw(const DrawContext& context, core::GameSettings::Preferences* preferences, bool fullscreen,
                app::IApplicationEvents* events);

    // The controls, as the menu's page and the first-launch hint tell them.
    static constexpr const char* kControls[] = {
        "Move: drag anywhere on the ground (mouse or finger)",
        "      or WASD / the arrow keys, or a gamepad's left stick",
        "Let go: the hero fights the closest enemy, tree or stone",
        "Zoom: mouse wheel or pinch",
        "I: the hero's equipment",
        "Esc: pause, or close the window on top",
        "F11: full screen      F1: debug console",
    };

private:
    PauseReasons& pauses_;
    bool open_ = false;
    Page page_ = Page::Main;
};

}  // namespace zorvic::client
