#include "platform/base/TextFile.h"

#include <fstream>
#include <sstream>

namespace zorvic::platform {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zorvic::platform
