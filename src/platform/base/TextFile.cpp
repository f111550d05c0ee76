/*
 * Reads whole files into strings within a size limit, and offers small path helpers for making
 * folders and naming files in messages. Reading opens the path first and then asks the open
 * descriptor for type and size, so those checks hold for the very file that is read, even if the
 * path is replaced meanwhile. Reasons for a refusal are phrases meant to follow a file name.
 */
#include "platform/base/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorvic::platform {

namespace {

const char* NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is not a regular file";
}

// Whole MiB, rounded down: 16u << 20 gives "16 MiB", while 1000 gives "1000 bytes".
std::string Size(std::size_t bytes) {
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& problem,
                                        std::size_t limit) {
    // Opened without blocking: a named pipe with no writer must not hang the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every return below, and when growing the text throws. It runs after
    // `problem` is filled, so close cannot disturb the errno being reported.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = NotRegular(info.st_mode);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        problem = "is larger than " + Size(limit) + ", more than any such file can be";
        return std::nullopt;
    }
    std::string text;
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    // One byte more than the limit tells a file that grew while being read.
    for (;;) {
        // The size from fstat is only a first guess. With the default limit, a 100-byte file fills
        // its 100 bytes, grows to 4096 and then reads 0, which ends the loop.
        if (filled == text.size()) {
            if (text.size() > limit) break;
            text.resize(std::min(limit + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
        if (got < 0) {
            // A signal interrupted the read before any byte arrived, so asking again loses
            // nothing.
            if (errno == EINTR) continue;
            problem = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > limit) {
        problem = "is larger than " + Size(limit) + ", more than any such file can be";
        return std::nullopt;
    }
    // Cuts off the room that was never filled, which would otherwise stay as zero bytes.
    text.resize(filled);
    return text;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::string problem;
    return ReadTextFile(file, problem);
}

bool NothingAt(const std::filesystem::path& path) {
    std::error_code ec;
    // status follows symbolic links, so a dangling one counts as nothing; a failure such as denied
    // access gives another type and answers false.
    return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

std::string MakeFolderFor(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return {};
    std::error_code ec;
    // The return value is also false for a folder that already exists, so only the error code
    // tells a failure.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!ec) return {};
    return "the folder " + file.parent_path().string() + " cannot be made: " + ec.message();
}

std::string DataFileName(const std::filesystem::path& dataDir, const std::string& relative) {
    // A trailing slash leaves an empty filename, so "data/" is first cut back to "data".
    const std::filesystem::path base = dataDir.filename().empty() ? dataDir.parent_path() : dataDir;
    const bool underRoot = base.has_root_directory() && base.parent_path() == base.root_path();
    if (underRoot || base == base.root_path()) return (base / relative).generic_string();
    return (base.filename() / relative).generic_string();
}

}  // namespace zorvic::platform
