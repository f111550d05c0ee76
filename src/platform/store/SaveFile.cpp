/*
 * Opens the file under a save, locks it and judges it by its first 100 bytes, all before SQLite is
 * let near it. Open keeps a fixed order: open, lock, note the companions, check the header. The
 * descriptor carries the lock, so a SaveFile has to live as long as the save is in use. A caller
 * whose later checks fail calls RemoveCreated, which works from what Open noted.
 */
#include "platform/store/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/SaveError.h"

namespace zorvic::platform {

namespace {

// A suffix has the same index here as in companionsBefore_, so both arrays must keep the same
// length.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::filesystem::path Companion(const std::filesystem::path& path, const char* suffix) {
    return path.string() + suffix;
}

// Widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
// The bytes 5A 4F 52 56 give 0x5A4F5256.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

}  // namespace

bool SaveFile::Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

SaveFile SaveFile::Open(const std::filesystem::path& path, Access access) {
    // Asked before the open, because O_CREAT makes a missing file, which would then look as if it
    // had been there.
    const bool existed = Exists(path);
    const bool writes = access != Access::Read;
    const int flags = writes ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC;
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
        const int error = errno;
        // Comes from an open for writing; a folder opens for reading without error and is refused
        // by CheckHeader.
        if (error == EISDIR) {
            throw SaveError(SaveError::Kind::NotASave, path.string() + " is a folder, not a save file");
        }
        if (error == ENOENT && access == Access::Read) {
            throw SaveError(SaveError::Kind::Other, "no save at " + path.string());
        }
        throw DescribeSaveFailure(path, 0, error, writes ? "cannot be opened for writing" : "cannot be read",
                                  std::strerror(error));
    }
    SaveFile file(path, fd);
    file.created_ = !existed;
    if (writes) {
        // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to this one
        // open, not to the process, so a second Open for writing in the same process is refused
        // too.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const std::string holder = Holder(fd);
            // The file was there (it is locked), so there is nothing of ours to take away.
            throw SaveError(SaveError::Kind::InUse,
                            "save is in use by another zorvic" + (holder.empty() ? "" : " (" + holder + ")") +
                                "; close it first, or play another save with --save PATH");
        }
    } else {
        file.writersKeptOut_ = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    }
    // Must come before any RemoveCreated: companionsBefore_ starts out all false, and companions
    // not yet noted would be deleted as if this open had made them.
    file.NoteCompanions();
    if (access == Access::Replace) return file;
    try {
        file.CheckHeader();
    } catch (...) {
        file.RemoveCreated();
        throw;
    }
    return file;
}

SaveFile::SaveFile(SaveFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(other.fd_),
      created_(other.created_),
      fresh_(other.fresh_),
      needsLog_(other.needsLog_),
      writersKeptOut_(other.writersKeptOut_),
      companionsBefore_(other.companionsBefore_) {
    // What is moved from owns nothing it could remove.
    other.fd_ = -1;
    other.created_ = false;
    other.companionsBefore_.fill(true);
}

SaveFile::~SaveFile() {
    if (fd_ >= 0) ::close(fd_);
}

void SaveFile::NoteCompanions() {
    for (std::size_t i = 0; i < kCompanions.size(); ++i) companionsBefore_[i] = Exists(Companion(path_, kCompanions[i]));
}

bool SaveFile::HasWriteAheadLog() const {
    struct stat info {};
    return ::stat(Companion(path_, "-wal").c_str(), &info) == 0 && info.st_size > 0;
}

void SaveFile::CheckHeader() {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        throw DescribeSaveFailure(path_, 0, errno, "cannot be read", std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw SaveError(SaveError::Kind::NotASave, path_.string() + " is not a regular file, so not a save");
    }
    if (info.st_size == 0) {
        // SQLite would play a log left beside an empty file into it, as if it were this save's.
        if (HasWriteAheadLog()) {
            throw SaveError(SaveError::Kind::NotASave,
                            path_.string() + " is empty but " + Companion(path_, "-wal").string() +
                                " beside it is left from another save; move that file away to start a new save");
        }
        fresh_ = true;
        return;
    }
    unsigned char header[100] = {};
    const ssize_t read = ::pread(fd_, header, sizeof header, 0);
    if (read < 0) throw DescribeSaveFailure(path_, 0, errno, "cannot be read", std::strerror(errno));
    // sizeof magic is 16, counting the closing NUL, which is part of the mark in the header. A
    // file of 1 to 99 bytes already fails the length test.
    const char magic[] = "SQLite format 3";
    if (read < static_cast<ssize_t>(sizeof header) || std::memcmp(header, magic, sizeof magic) != 0) {
        throw SaveError(SaveError::Kind::NotASave,
                        path_.string() +
                            " is not a zorvic save (not a SQLite database); move it away or play another save "
                            "with --save PATH");
    }
    const std::uint32_t applicationId = BigEndian(header + 68);
    if (applicationId == static_cast<std::uint32_t>(kApplicationId)) return;
    // An id committed to the log may not have reached the main file yet, so 0 decides nothing
    // while a log exists. Another program's nonzero id is refused even with a log.
    if (applicationId == 0 && HasWriteAheadLog()) {
        needsLog_ = true;
        return;
    }
    throw SaveError(SaveError::Kind::NotASave,
                    path_.string() +
                        " is a SQLite database but not a zorvic save; it was left as it is (play another save "
                        "with --save PATH)");
}

// For a companion that never came to exist, unlink fails and that is ignored. created_ is cleared
// so that a second call cannot delete a file put there later.
void SaveFile::RemoveCreated() {
    for (std::size_t i = 0; i < kCompanions.size(); ++i) {
        if (!companionsBefore_[i]) ::unlink(Companion(path_, kCompanions[i]).c_str());
    }
    if (created_) {
        ::unlink(path_.c_str());
        created_ = false;
    }
}

std::string SaveFile::Holder(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {};
    // Lines like "1: FLOCK  ADVISORY  WRITE 4242 08:01:131077 0 EOF".
    char id[64];
    // Device numbers in hex and the inode in decimal, to match the text of the lock list: major 8,
    // minor 1, inode 131077 gives 08:01:131077.
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, type, mode, access, pid, where;
        fields >> number >> type;
        if (type == "->") continue;  // a process waiting for the lock, not its holder
        fields >> mode >> access >> pid >> where;
        // The access is not looked at, since a reader's shared lock keeps a writer out as well.
        if (type == "FLOCK" && where == id && pid != std::to_string(::getpid())) return "process " + pid;
    }
    return {};
}

}  // namespace zorvic::platform
