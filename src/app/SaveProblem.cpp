/*
 * Adds the restore command to the error's own message only when the save is damaged and a backup
 * is named; otherwise the message stands alone.
 */
#include "app/SaveProblem.h"

namespace zorvic::app {

std::string SaveProblem(const platform::SaveError& error, const std::filesystem::path& savePath) {
    std::string text = error.what();
    if (error.kind == platform::SaveError::Kind::Damaged && !error.backup.empty()) {
        text += ": `zorvic save restore --save " + savePath.string() + "` puts it back";
    }
    return text;
}

}  // namespace zorvic::app
