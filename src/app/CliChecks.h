// Checks of command-line values whose messages a player can read.
#pragma once

#include <CLI/CLI.hpp>

namespace zorvic::app {

// A number above zero; "abc" and "-5" are told apart in the message.
CLI::Validator PositiveNumberCheck();

}  // namespace zorvic::app
