/*
 * Turns a failed save operation into a SaveError with a kind and a line of advice, judged from a
 * SQLite code, an errno or both. The tests run in order and the first match wins; detail appears
 * only when none matches.
 */
#include "platform/store/SaveError.h"

#include <sqlite3.h>

#include <cerrno>

namespace zorvic::platform {

SaveError DescribeSaveFailure(const std::filesystem::path& path, int code, int error, const std::string& doing,
                              const std::string& detail) {
    // Extended codes carry the primary code in their low byte: SQLITE_READONLY_DIRECTORY is 1544,
    // and 1544 & 0xff is 8, SQLITE_READONLY. A caller with only an errno passes 0, which matches
    // no SQLite test.
    const int primary = code & 0xff;
    const std::string what = path.string() + " " + doing + ": ";
    if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG) {
        return SaveError(SaveError::Kind::NoSpace,
                         what + "no space left on its disk; free some space on it");
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH || error == EACCES ||
        error == EPERM || error == EROFS) {
        // The advice follows what was refused: a save that cannot be read needs
        // reading rights, not writing ones.
        const bool reading = doing.find("read") != std::string::npos;
        // "writ" matches both "written" and "write"; "cannot be opened" matches neither word and
        // gets the advice for both rights.
        const bool writing = doing.find("writ") != std::string::npos;
        const std::string fix = reading   ? "no permission to read it; make it readable"
                                : writing ? "no permission (a read-only file, folder or disk); make it writable"
                                          : "no permission; make it readable and writable";
        return SaveError(SaveError::Kind::NoPermission, what + fix + ", or play another save with --save PATH");
    }
    if (primary == SQLITE_CORRUPT) return SaveError(SaveError::Kind::Damaged, what + "the save is damaged");
    if (primary == SQLITE_NOTADB) {
        return SaveError(SaveError::Kind::NotASave, path.string() + " is not a zorvic save (not a SQLite database)");
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return SaveError(SaveError::Kind::InUse, what + "another program holds it locked; close that program");
    }
    return SaveError(SaveError::Kind::Other, what + detail);
}

}  // namespace zorvic::platform
