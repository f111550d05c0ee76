// `zorvic author nodes|spawners FILE` on any text: it authors the scene or
// refuses it with one line, and nothing else may escape. The text is handed
// over as an in-memory file; writing the result back beside it cannot
// succeed there, which leaves the disk alone while every step before runs.
#include <sys/mman.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "app/AuthorCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvic::app;
    const int fd = ::memfd_create("scene", MFD_CLOEXEC);
    if (fd < 0) return 0;
    const bool written = size == 0 || ::write(fd, data, size) == static_cast<ssize_t>(size);
    if (written) {
        for (const char* what : {"nodes", "spawners"}) {
            AuthorRequest request;
            request.what = what;
            request.file = "/proc/self/fd/" + std::to_string(fd);
            request.dataDir = ZORVIC_DATA_DIR;
            request.size = size % 3 == 0 ? std::optional<int>(-1) : std::nullopt;
            std::ostringstream out;
            std::ostringstream err;
            const int code = RunAuthorCommand(request, out, err);
            zorvic::fuzz::Require(code == 0 || code == 1, "exit 0 or 1");
            const std::string message = err.str();
            if (code == 1) {
                zorvic::fuzz::Require(!message.empty() && message.back() == '\n', "a reason");
                zorvic::fuzz::RequireOneLine(std::string_view(message).substr(0, message.size() - 1));
            }
        }
    }
    ::close(fd);
    return 0;
}
