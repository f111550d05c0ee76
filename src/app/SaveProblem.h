// SaveProblem: the line a player reads about a save that cannot be used: the
// store's own message and, for a damaged save with a healthy copy, the
// command that puts the copy back.
#pragma once

#include <filesystem>
#include <string>

#include "platform/store/SaveError.h"

namespace zorvic::app {

std::string SaveProblem(const platform::SaveError& error, const std::filesystem::path& savePath);

}  // namespace zorvic::app
