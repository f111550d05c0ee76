// Screenshot: the back buffer as an RGB image, and writing it as PNG or JPEG,
// whichever the file name asks for (.png, .jpg, .jpeg).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace zorvic::client {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom

    glm::u8vec3 At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

class Screenshot {
public:
    // Reads the bound framebuffer (needs a current GL context).
    static Image Capture(glm::ivec2 size);
    // False with a message when the file cannot be written.
    static bool Write(const Image& image, const std::filesystem::path& path, std::string& error);
    // Reads a PNG or JPEG (tests check what was written).
    static bool Read(const std::filesystem::path& path, Image& image, std::string& error);
};

}  // namespace zorvic::client
