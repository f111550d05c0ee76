/*
 * Moves pictures between the GL framebuffer, memory and image files. Capture turns the
 * framebuffer's rows over and drops alpha, giving the tightly packed RGB layout that Write insists
 * on and Read produces. Write does its checks before it touches the disk, encodes the whole
 * picture in memory and only then opens the file. Write and Read report failure through their
 * return value and the error text.
 */
#include "client/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "app/ImageFormat.h"
#include "platform/base/TextFile.h"

namespace zorvic::client {

Image Screenshot::Capture(glm::ivec2 size) {
    Image image;
    image.width = size.x;
    image.height = size.y;
    // The image keeps the size asked for but has no pixels, and Write refuses such an image.
    if (size.x <= 0 || size.y <= 0) return image;
    // RGBA is the one read-back format every GL and GLES 3 driver must offer.
    const std::size_t pixels = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> bottomUp(pixels * 4);
    // Rows must come without padding: under an alignment of 8, a row 3 pixels wide (12 bytes)
    // would take 16. The setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgb.resize(pixels * 3);
    for (int y = 0; y < size.y; ++y) {
        // GL hands over the bottom row first, so with a height of 3 the top row (y 0) is read from
        // row 2.
        const std::uint8_t* from = bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * size.x * 4;
        std::uint8_t* to = image.rgb.data() + static_cast<std::size_t>(y) * size.x * 3;
        for (int x = 0; x < size.x; ++x) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return image;
}

bool Screenshot::Write(const Image& image, const std::filesystem::path& path, std::string& error) {
    const std::optional<app::ImageFormat> format = app::ImageFormatOf(path);
    if (!format) {
        error = "cannot write " + path.string() + ": " + app::kImageFormatsText;
        return false;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        error = "nothing to write";
        return false;
    }
    if (const std::string problem = platform::MakeFolderFor(path); !problem.empty()) {
        error = "cannot write " + path.string() + ": " + problem;
        return false;
    }
    // Encoded in memory and written here: stb's own file writer ignores what
    // fwrite and fclose say, so a full disk left an empty file and "success".
    std::string bytes;
    // The encoder may hand over its output in several pieces, so each is added to the end of
    // bytes.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    const int encoded =
        *format == app::ImageFormat::Jpeg
            ? stbi_write_jpg_to_func(append, &bytes, image.width, image.height, 3, image.rgb.data(), 92)
            : stbi_write_png_to_func(append, &bytes, image.width, image.height, 3, image.rgb.data(),
                                     image.width * 3);
    if (!encoded) {
        error = "cannot write " + path.string() + ": the picture could not be encoded";
        return false;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int why = whole ? 0 : errno;
    // Buffered data may reach the disk only at the close, so a full disk can show up here first.
    // An earlier write error keeps its own reason.
    if (std::fclose(file) != 0 && why == 0) why = errno;
    if (!whole || why != 0) {
        error = "cannot write " + path.string() + (why ? ": " + std::string(std::strerror(why)) : "");
        // Leave no cut-off picture behind (a device the name points at stays).
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        return false;
    }
    return true;
}

bool Screenshot::Read(const std::filesystem::path& path, Image& image, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels makes stb convert grey or alpha pictures too, so the buffer holds w *
    // h * 3 bytes whatever the file stores. On failure the caller's image is left as it was.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
    if (!data) {
        error = "cannot read " + path.string() + ": " +
                (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    image.width = w;
    image.height = h;
    image.rgb.assign(data, data + static_cast<std::size_t>(w) * h * 3);
    stbi_image_free(data);
    return true;
}

}  // namespace zorvic::client
