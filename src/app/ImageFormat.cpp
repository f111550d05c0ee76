/*
 * Lower-cases the file name's extension and looks it up in a fixed list.
 */
#include "app/ImageFormat.h"

#include <string>


namespace zorvic::app {

std::optional<ImageFormat> ImageFormatOf(const std::filesystem::path& file) {
    std::string ending = file.extension().string();
    // Only A to Z change, whatever the locale, so ".PNG" becomes ".png".
    for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (ending == ".png") return ImageFormat::Png;
    if (ending == ".jpg" || ending == ".jpeg") return ImageFormat::Jpeg;
    return std::nullopt;
}

}  // namespace zorvic::app
