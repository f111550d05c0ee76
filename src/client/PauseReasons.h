// PauseReasons: why the game is paused now: the pause menu, a minimised
// window, the application in the background. The game hears one pause when
// the first reason comes and one resume when the last one goes, so restoring
// a window minimised over the open pause menu leaves the game paused until
// the player resumes.
#pragma once

#include <cstdint>

#include "app/ApplicationEvents.h"

namespace zorvic::client {

class PauseReasons {
public:
    enum class Reason : std::uint8_t { Menu = 1, Minimised = 2, Background = 4 };

    // Sets or clears one reason; tells `events` (when not null) when the
    // game as a whole goes from running to paused or back.
    void Set(Reason reason, bool on, app::IApplicationEvents* events);
    bool Has(Reason reason) const { return (held_ & static_cast<std::uint8_t>(reason)) != 0; }
    bool Paused() const { return held_ != 0; }

private:
    std::uint8_t held_ = 0;
};

}  // namespace zorvic::client
