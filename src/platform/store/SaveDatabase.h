// SaveDatabase: the SQLite side of a save. A connection opened here runs no
// triggers and no views and trusts nothing in the file's schema; Check tells a
// zorvic save from anything else by reading alone, before any write.
#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace zorvic::platform {

class SaveDatabase {
public:
    // Version 1: one table, entries(key, value). Saves from before versions were
    // written carry 0 and hold the same table.
    static constexpr int kVersion = 1;
    static constexpr const char* kTable = "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

    enum class Content { Empty, Save };

    // The file: URI of path with the given parameters ("mode=ro"), so no name is
    // ever read as parameters of its own.
    static std::string Uri(const std::filesystem::path& path, const std::string& parameters);
    // `uri` from Uri(); `path` names the save in messages.
    static sqlite3* Connect(const std::string& uri, const std::filesystem::path& path, int flags);

    // Empty (a new save) or a save: exactly our table, our application id and a
    // version this game reads. Throws SaveError otherwise.
    static Content Check(sqlite3* db, const std::filesystem::path& path);
    // Reads every page; a damaged one throws SaveError::Kind::Damaged, in one line.
    static void CheckIntact(sqlite3* db, const std::filesystem::path& path);
    // Makes the empty database a save, in one transaction.
    static void Create(sqlite3* db, const std::filesystem::path& path);

    // Runs sql; a failure throws SaveError saying the save `doing` ("cannot be written").
    static void Exec(sqlite3* db, const std::filesystem::path& path, const std::string& sql, const char* doing);
    // The failure just met on db as a SaveError.
    [[noreturn]] static void Fail(sqlite3* db, const std::filesystem::path& path, const char* doing);
    static int QueryInt(sqlite3* db, const std::filesystem::path& path, const char* sql);
};

}  // namespace zorvic::platform
