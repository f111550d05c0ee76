// ImageFormat: the picture formats a screenshot can be written in, told by
// the file name's ending, so a name never promises what the bytes are not.
#pragma once

#include <filesystem>
#include <optional>

namespace zorvic::app {

enum class ImageFormat { Png, Jpeg };

// ".png" is PNG, ".jpg" and ".jpeg" JPEG, in any case; anything else nothing.
std::optional<ImageFormat> ImageFormatOf(const std::filesystem::path& file);

inline constexpr const char* kImageFormatsText = "the name must end in .png, .jpg or .jpeg";

}  // namespace zorvic::app
