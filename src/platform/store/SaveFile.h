// SaveFile: the file under a save, looked at before SQLite touches it. It
// holds the file open with the lock that keeps a second writer out, reads the
// SQLite header (a file that is not ours is refused from these bytes alone,
// so nothing is ever written to it), and remembers which of the file and its
// -wal, -shm and -journal companions were there before, so a refused open can
// take away exactly what it created.
#pragma once

#include <array>
#include <filesystem>

namespace zorvic::platform {

class SaveFile {
public:
    enum class Access {
        Write,  // created when missing; an exclusive lock, or "in use"
        Read,   // never created; a shared lock when no writer holds the file
        Replace,  // as Write, whatever the file holds: for putting a backup in its place
    };

    // 'ZORV' in the header's application id: the mark of a zorvic save.
    static constexpr int kApplicationId = 0x5A4F5256;

    // Throws SaveError: in use, not a file, not a zorvic save, no permission.
    static SaveFile Open(const std::filesystem::path& path, Access access);
    ~SaveFile();
    SaveFile(SaveFile&& other) noexcept;
    SaveFile& operator=(SaveFile&&) = delete;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // No bytes yet: a new save.
    bool Fresh() const { return fresh_; }
    // The header carries no application id but a write-ahead log lies beside
    // it: only SQLite, reading the log, can tell whether it is ours.
    bool NeedsLogToTell() const { return needsLog_; }
    // For Read: no writer holds the file, and none can start while this lives.
    bool WritersKeptOut() const { return writersKeptOut_; }
    bool HasWriteAheadLog() const;

    // Removes the file when this open created it, and the companions that were
    // not there before. For refused and failed opens only.
    void RemoveCreated();

    const std::filesystem::path& Path() const { return path_; }

    // Anything at the path, a link that points nowhere too.
    static bool Exists(const std::filesystem::path& path);

    // Who holds a save open, as "process 1234", or empty when unknown.
    static std::string Holder(int fd);

private:
    SaveFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    void CheckHeader();
    void NoteCompanions();

    std::filesystem::path path_;
    int fd_ = -1;
    bool created_ = false;
    bool fresh_ = false;
    bool needsLog_ = false;
    bool writersKeptOut_ = false;
    std::array<bool, 3> companionsBefore_{};
};

}  // namespace zorvic::platform
