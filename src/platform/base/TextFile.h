// TextFile: a whole file read as text (data files, scripts, settings, save
// exports). Only regular files are read, and no more than a limit: a device
// (/dev/zero), a pipe or a file far larger than any the game writes is
// refused with a reason rather than read until memory runs out.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zorvic::platform {

// Data files, settings and input scripts are kilobytes; this is far above.
constexpr std::size_t kTextFileLimit = 16u << 20;
// A save export of a million entries is some tens of megabytes.
constexpr std::size_t kSaveExportLimit = 512u << 20;

// Nothing, with why in `problem` ("no such file", "is a device, not a regular
// file", "is larger than 16 MiB"), when the file cannot be read whole.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& problem,
                                        std::size_t limit = kTextFileLimit);
// The same, for callers that need no reason.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

// Whether nothing at all is at the path (a folder or a pipe there is
// something: reading it tells why it is no file).
bool NothingAt(const std::filesystem::path& path);

// Makes the folder a file is to be written in, when missing; empty when it is
// there, otherwise why not ("the folder out/shots cannot be made: Permission denied").
std::string MakeFolderFor(const std::filesystem::path& file);

// A data file as messages name it: the data folder's name and the path
// inside ("data/scenes/world.json"); a folder right under the root keeps its
// slash ("/tmp/scenes/world.json").
std::string DataFileName(const std::filesystem::path& dataDir, const std::string& relative);

}  // namespace zorvic::platform
