// Checks of command-line values whose messages a player can read.
#pragma once

#include <CLI/CLI.hpp>

namespace zorvic::app {

// A number above zero; "abc" and "-5" are told apart in the message.
CLI::Validator PositiveNumberCheck();
// A whole number from 0 to 2^64 - 1, neither clamped nor wrapped ("-1" is refused).
CLI::Validator UnsignedCheck();
// A file name whose ending names a picture format a screenshot can be written in.
CLI::Validator ImageFileCheck();

}  // namespace zorvic::app
