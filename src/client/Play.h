// Play: `zorvic` with a window: the player's game (save, settings, the built-in
// data) booted behind the window and played until the window closes, or for
// the length of a timed run (--frames, --seconds, --screenshot).
#pragma once

#include "app/CommandLine.h"

namespace zorvic::client {

// The exit code: 0 after a normal end, 1 when the window, the save or an
// option cannot be used, 2 for bad game data.
int Play(const app::CommonOptions& common, const app::PlayOptions& play);

}  // namespace zorvic::client
