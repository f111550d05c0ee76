// ControllerFiles: the controllers read from files, kept while some animator
// plays them, so the objects of one kind (every member of every group of
// wolves) share the controller their template names instead of each reading
// and parsing the file again. A file whose size or time of last change moved
// is read again; a file that cannot be looked at is read every time (the read
// reports what is wrong with it).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace zorvic::platform {

class AnimatorController;

class ControllerFiles {
public:
    using Read = std::function<std::shared_ptr<const AnimatorController>()>;

    // The controller of the file at path: one read earlier from the file as
    // it is now and still played, else what read() gives (kept when it gives one).
    static std::shared_ptr<const AnimatorController> Get(const std::filesystem::path& path, const Read& read);
};

}  // namespace zorvic::platform
