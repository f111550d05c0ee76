// TextFile: a whole file read as text (data files, scripts, settings).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvic::platform {

// Nothing when the file cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace zorvic::platform
