// RunOptionsFrom: the window loop's options from the command line's: the
// screenshot and the length of a timed run, and the joystick script of
// --input read and checked up front (a bad file is refused with its reason
// before any window opens).
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "client/ClientLoop.h"

namespace zorvic::client {

std::optional<RunOptions> RunOptionsFrom(const app::PlayOptions& play, std::string& error);

}  // namespace zorvic::client
