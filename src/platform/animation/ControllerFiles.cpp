/*
 * Shares controllers through one process-wide map, keyed by the file's normalized absolute path.
 * Get reuses an entry when its stamp matches the file and its controller is still alive, and
 * otherwise calls read() and stores the result. The map holds weak pointers, so it never keeps a
 * controller alive, and it is touched only under the mutex.
 */
#include "platform/animation/ControllerFiles.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/animation/AnimatorController.h"

namespace zorvic::platform {

namespace {

struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    Stamp stamp;
    std::weak_ptr<const AnimatorController> controller;
};

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// Uses the overloads that report through error_code, so a missing file or a directory gives false
// instead of an exception.
bool StampOf(const std::filesystem::path& path, Stamp& stamp) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || error) return false;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) return false;
    stamp.changed = std::filesystem::last_write_time(path, error);
    return !error;
}

}  // namespace

std::shared_ptr<const AnimatorController> ControllerFiles::Get(const std::filesystem::path& path, const Read& read) {
    // Taken before the read: if the file changes meanwhile, the older stamp is stored and the next
    // call reads again.
    Stamp stamp;
    if (!StampOf(path, stamp)) return read();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string key = (error ? path : absolute).lexically_normal().generic_string();
    {
        const std::lock_guard lock(Guard());
        if (const auto found = Entries().find(key); found != Entries().end() && found->second.stamp == stamp) {
            if (auto controller = found->second.controller.lock()) return controller;
        }
    }
    // Runs without the lock, so a slow read does not hold up other callers; two threads may then
    // both read one file, and the later result replaces the earlier entry.
    std::shared_ptr<const AnimatorController> controller = read();
    if (!controller) return controller;
    const std::lock_guard lock(Guard());
    // Files no animator plays any more are forgotten as others come.
    std::erase_if(Entries(), [](const auto& entry) { return entry.second.controller.expired(); });
    Entries()[key] = Entry{stamp, controller};
    return controller;
}

}  // namespace zorvic::platform
