// Play: `zorvic` with a window: the player's game (save, settings, the built-in
// data) booted behind the window and played until the window closes, or for
// the length of a timed run (--frames, --seconds, --screenshot).
#pragma once

#include "app/CommandLine.h"

namespace zorvic::client {

// The exit code: 0 after a normal end; 1 when the window, the save or an
// option cannot be used, or when progress could not be saved at the end; 2
// for bad game data; 128 + the signal's number after SIGINT, SIGTERM or
// SIGHUP (the game quits properly first).
int Play(const app::CommonOptions& common, const app::PlayOptions& play);

}  // namespace zorvic::client
