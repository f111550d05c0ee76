// FullDisk: SQLite's file system with a disk that fills up on demand. While
// one lives it is SQLite's default, so every connection opened meanwhile
// writes through it; once the bytes left are spent, each write fails as a
// full disk does (SQLITE_FULL). Files keep their place on the real disk.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <limits>

namespace zorvic::testing {

// A copy of the default VFS takes its place, with only xOpen replaced. Open wraps each real file
// in a File whose method table forwards to the real one; Write and xShmMap are where a full disk
// is faked. The budget and the shm switch are static, so they belong to the process and not to an
// object: keep one FullDisk at a time, and close its connections before it is destroyed, since
// they go on using vfs_.
class FullDisk {
public:
    // Also a sentinel: at this value Write skips the count, so BytesLeft() keeps returning it
    // however much is written.
    static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();

    explicit FullDisk(std::int64_t bytesLeft = kUnlimited) {
        Left() = bytesLeft;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "zorvic-full-disk";
        // SQLite allocates this many bytes for each open file, so it must cover our File and the
        // real VFS's own file object behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = real_;
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDisk() {
        // The switch is static and would stay on for the next FullDisk; the budget needs no reset
        // because the constructor sets it.
        ShmFull() = false;
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetBytesLeft(std::int64_t bytes) { Left() = bytes; }
    // Whether the -shm file beside a save cannot grow either: opening a save
    // then fails, as on a disk filled to the last block.
    void SetShmFull(bool full) { ShmFull() = full; }
    static std::int64_t BytesLeft() { return Left(); }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;  // lives right after this struct
    };

    // Static because SQLite calls Write through a plain function pointer, with no FullDisk at
    // hand.
    static std::atomic<std::int64_t>& Left() {
        static std::atomic<std::int64_t> left{kUnlimited};
        return left;
    }
    static std::atomic<bool>& ShmFull() {
        static std::atomic<bool> full{false};
        return full;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (Left() != kUnlimited) {
            // A write is refused whole and costs nothing: with 100 bytes left, 4096 bytes fail and
            // 24 then pass, leaving 76. Overwriting old bytes counts as much as growing the file.
            if (Left() < amount) return SQLITE_FULL;
            Left() -= amount;
        }
        return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    }

    static const sqlite3_io_methods* Methods(const sqlite3_io_methods* real) {
        static sqlite3_io_methods methods;
        // Copying first keeps the real iVersion, which tells SQLite whether the shm and fetch
        // methods may be called. The lambdas capture nothing, as C function pointers require, and
        // find the real file through the File.
        methods = *real;
        methods.xClose = [](sqlite3_file* f) {
            const int rc = Real(f)->pMethods->xClose(Real(f));
            f->pMethods = nullptr;
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
        };
        methods.xWrite = Write;
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
            // Only a request to extend is refused; mapping with extend at 0 still reaches the real
            // file.
            if (ShmFull() && extend) return SQLITE_FULL;
            return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* pointer) {
            return Real(f)->pMethods->xUnfetch(Real(f), offset, pointer);
        };
        return &methods;
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        // Cleared so that an open which fails early leaves null here, not leftover memory, for the
        // test below.
        wrapper->real->pMethods = nullptr;
        const int rc = real->xOpen(real, name, wrapper->real, flags, outFlags);
        // SQLite calls xClose even after a failed xOpen if pMethods is set, so the wrapper mirrors
        // what the real open left, whatever rc says.
        file->pMethods = wrapper->real->pMethods ? Methods(wrapper->real->pMethods) : nullptr;
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace zorvic::testing
