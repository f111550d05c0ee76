// Real save files for tests: healthy ones written through the store, and files
// that are not saves or are damaged in the ways a disk or a user can damage them.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A closed save of several pages: "int{i}" = i and "text{i}" = a longish text.
inline void MakeSave(const std::filesystem::path& path, int pairs = 200) {
    auto store = platform::SqliteKeyValueStore::Open(path);
    for (int i = 0; i < pairs; ++i) {
        store->SetInt("int" + std::to_string(i), i);
        store->SetString("text" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
    store->Flush();
}

// Runs SQL on a file with a plain connection, as another program would.
inline void Sql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

// Every file of a folder with its size and a digest of its bytes: what a
// refused open must leave as it was.
inline std::map<std::string, std::string> FolderState(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string bytes = ReadBytes(entry.path());
        files[entry.path().filename().string()] =
            std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

constexpr std::size_t kPageSize = 4096;

struct BadSave {
    const char* name;
    const char* message;  // part of the error the player sees
    void (*make)(const std::filesystem::path& path);
};

inline void PrintTo(const BadSave& bad, std::ostream* out) {
    *out << bad.name;
}

inline const std::vector<BadSave>& BadSaves() {
    static const std::vector<BadSave> cases = {
        {"PlainText", "is not a zorvic save (not a SQLite database)",
         [](const std::filesystem::path& path) {
             std::string text;
             for (int i = 0; i < 200; ++i) text += "this is not a save\n";
             WriteBytes(path, text);
         }},
        {"HeaderWiped", "is not a zorvic save (not a SQLite database)",
         [](const std::filesystem::path& path) {
             MakeSave(path);
             std::string bytes = ReadBytes(path);
             std::fill(bytes.begin(), bytes.begin() + 100, '\0');
             WriteBytes(path, bytes);
         }},
        {"GarbagePages", "is damaged",
         [](const std::filesystem::path& path) {
             MakeSave(path);
             std::string bytes = ReadBytes(path);
             std::uint32_t noise = 12345;
             for (std::size_t i = kPageSize; i < 4 * kPageSize && i < bytes.size(); ++i) {
                 noise = noise * 1664525u + 1013904223u;
                 bytes[i] = static_cast<char>(noise >> 24);
             }
             WriteBytes(path, bytes);
         }},
        {"DamagedWithUnmergedLog", "is damaged",
         [](const std::filesystem::path& path) {
             // A save copied while its last flushes sat in the write-ahead log, with the
             // main file damaged since: a careless close would merge the log into it.
             const auto source = path.parent_path() / "source.db";
             MakeSave(source, 400);
             {
                 auto store = platform::SqliteKeyValueStore::Open(source);
                 for (int i = 0; i < 20; ++i) store->SetString("text" + std::to_string(i), "changed");
                 store->Flush();
                 std::filesystem::copy_file(source, path);
                 std::filesystem::copy_file(source.string() + "-wal", path.string() + "-wal");
             }
             std::string bytes = ReadBytes(path);
             std::fill(bytes.begin() + kPageSize, bytes.end(), '\x5a');
             WriteBytes(path, bytes);
         }},
        {"Truncated", "is damaged",
         [](const std::filesystem::path& path) {
             MakeSave(path);
             WriteBytes(path, ReadBytes(path).substr(0, kPageSize + kPageSize / 2));
         }},
        {"ForeignDatabase", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             Sql(path, "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB)");
         }},
        // Another program's database in WAL mode: SQLite would give it -wal and -shm files on first read.
        {"ForeignDatabaseInWalMode", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             Sql(path, "PRAGMA journal_mode=WAL; CREATE TABLE photos(id INTEGER PRIMARY KEY); "
                       "INSERT INTO photos VALUES(1)");
         }},
        {"AnotherTableCalledEntries", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             Sql(path, "CREATE TABLE entries(key TEXT, value, extra); INSERT INTO entries VALUES('a', 1, 2)");
         }},
        {"OurTableWithoutTheMark", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             Sql(path, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
         }},
        // A save that runs code of its own whenever the game writes.
        {"SaveWithATrigger", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             MakeSave(path, 5);
             Sql(path, "CREATE TABLE log(key); CREATE TRIGGER spy AFTER INSERT ON entries "
                       "BEGIN INSERT INTO log VALUES(new.key); END");
         }},
        {"SaveWithAView", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             MakeSave(path, 5);
             Sql(path, "CREATE VIEW everything AS SELECT * FROM entries");
         }},
        {"SaveWithAnIndex", "is a SQLite database but not a zorvic save",
         [](const std::filesystem::path& path) {
             MakeSave(path, 5);
             Sql(path, "CREATE INDEX byValue ON entries(value)");
         }},
        {"SaveOfANewerGame", "was written by a newer zorvic (save version 2)",
         [](const std::filesystem::path& path) {
             MakeSave(path, 5);
             Sql(path, "PRAGMA user_version=2");
         }},
    };
    return cases;
}

}  // namespace zorvic::testing
