/*
 * Opens SQLite connections, sorts a file into empty, save or refused, and turns SQLite's failures
 * into SaveError. Uri's result goes to Connect, and the connection it returns, which the caller
 * must close, is passed to the other functions with the path for their messages. Check decides by
 * reading the schema and two header numbers; Create writes the same three things, so a database it
 * made passes Check. CheckIntact looks for damage in the pages. Exec and QueryInt hand their
 * errors to Fail, which throws.
 */
#include "platform/store/SaveDatabase.h"

#include <sqlite3.h>

#include <string_view>

#include "platform/store/SaveError.h"
#include "platform/store/SaveFile.h"
#include "platform/store/SqliteStatement.h"

namespace zorvic::platform {

namespace {

// The first problem of an integrity check, without its "*** in database main ***" heading.
std::string FirstProblem(const std::string& report) {
    // Walks the report line by line, npos standing for a last line without a newline; when each
    // line is blank or a heading, the whole report comes back rather than nothing.
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (!line.empty() && !line.starts_with("***")) return line;
        start = end + 1;
    }
    return report;
}

}  // namespace

std::string SaveDatabase::Uri(const std::filesystem::path& path, const std::string& parameters) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) absolute = path;
    std::string uri = "file:";
    constexpr char kHex[] = "0123456789ABCDEF";
    // Bytes are taken unsigned, since a negative char would index outside kHex. A '?' is 0x3F:
    // 0x3F >> 4 is 3 and 0x3F & 15 is 15, giving "%3F", so SQLite does not take it for the start
    // of parameters.
    for (const unsigned char c : absolute.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return parameters.empty() ? uri : uri + "?" + parameters;
}

sqlite3* SaveDatabase::Connect(const std::string& target, const std::filesystem::path& path, int flags) {
    sqlite3* db = nullptr;
    // Used from one thread at a time, so SQLite need not lock its own structures.
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite may hand back a connection even when opening fails; its errno and message are
        // read before the close that frees them.
        const int error = db ? sqlite3_system_errno(db) : 0;
        const std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        throw DescribeSaveFailure(path, rc, error, "cannot be opened", detail);
    }
    // A crafted file must not run code of its own: no triggers, no views, no
    // functions named in its schema, and no writes to the schema itself.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    return db;
}

void SaveDatabase::Fail(sqlite3* db, const std::filesystem::path& path, const char* doing) {
    // The low byte of an extended code is the primary one, so each variety of SQLITE_CORRUPT
    // counts as damage.
    const int code = sqlite3_extended_errcode(db);
    if ((code & 0xff) == SQLITE_CORRUPT) {
        throw SaveError(SaveError::Kind::Damaged, path.string() + " is damaged (" + sqlite3_errmsg(db) + ")");
    }
    SaveError failure = DescribeSaveFailure(path, code, sqlite3_system_errno(db), doing, sqlite3_errmsg(db));
    // A save opened to play is open by now, so what fails there for want of
    // room or rights, even while reading, is the writing SQLite does beside it
    // (its -wal and -shm files in the save's folder).
    constexpr std::string_view kWriting = "cannot be written";
    const bool wanting = failure.kind == SaveError::Kind::NoSpace || failure.kind == SaveError::Kind::NoPermission;
    // Describing it again as a write changes the advice from making the save readable to making it
    // writable; a read-only connection keeps the first wording.
    if (wanting && sqlite3_db_readonly(db, "main") == 0 && doing != kWriting) {
        failure = DescribeSaveFailure(path, code, sqlite3_system_errno(db), std::string(kWriting), sqlite3_errmsg(db));
    }
    throw failure;
}

void SaveDatabase::Exec(sqlite3* db, const std::filesystem::path& path, const std::string& sql, const char* doing) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, path, doing);
}

int SaveDatabase::QueryInt(sqlite3* db, const std::filesystem::path& path, const char* sql) {
    SqliteStatement statement(db, sql);
    if (!statement) Fail(db, path, "cannot be read");
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int(statement.get(), 0);
    // A query without rows counts as 0.
    if (rc == SQLITE_DONE) return 0;
    Fail(db, path, "cannot be read");
}

SaveDatabase::Content SaveDatabase::Check(sqlite3* db, const std::filesystem::path& path) {
    const std::string notOurs =
        path.string() + " is a SQLite database but not a zorvic save; it was left as it is (play another save "
                        "with --save PATH)";
    SqliteStatement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema");
    if (!schema) Fail(db, path, "cannot be read");
    int objects = 0;
    bool ours = true;
    int rc;
    // One row that differs makes ours false for good. The stored SQL must equal kTable to the
    // letter, so even a changed space there would turn existing saves away.
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        ++objects;
        ours = ours && schema.Text(0) == "table" && schema.Text(1) == "entries" && schema.Text(2) == "entries" &&
               schema.Text(3) == kTable;
    }
    if (rc != SQLITE_DONE) Fail(db, path, "cannot be read");
    const int applicationId = QueryInt(db, path, "PRAGMA application_id");
    const int version = QueryInt(db, path, "PRAGMA user_version");
    // Zero objects alone is not enough: a file with a foreign application id but no tables fails
    // the next test instead of being taken for new.
    if (objects == 0 && applicationId == 0 && version == 0) return Content::Empty;
    // Anything beside the one table (an index, a trigger, a view) is not ours either.
    if (objects != 1 || !ours || applicationId != SaveFile::kApplicationId) {
        throw SaveError(SaveError::Kind::NotASave, notOurs);
    }
    // With kVersion 1, versions 0 and 1 pass and 2 is refused.
    if (version > kVersion || version < 0) {
        throw SaveError(SaveError::Kind::TooNew, path.string() + " was written by a newer zorvic (save version " +
                                                     std::to_string(version) +
                                                     "); play it with that version, it was left as it is");
    }
    return Content::Save;
}

void SaveDatabase::CheckIntact(sqlite3* db, const std::filesystem::path& path) {
    SqliteStatement check(db, "PRAGMA quick_check");
    if (!check) Fail(db, path, "cannot be read");
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) Fail(db, path, "cannot be read");
    const std::string first = check.Text(0);
    if (first == "ok") return;
    // The first row is already taken, so three rows in all give "and 2 more problems".
    int more = 0;
    while (sqlite3_step(check.get()) == SQLITE_ROW) ++more;
    throw SaveError(SaveError::Kind::Damaged,
                    path.string() + " is damaged (" + FirstProblem(first) +
                        (more > 0 ? ", and " + std::to_string(more) + " more problems" : std::string()) + ")");
}

void SaveDatabase::Create(sqlite3* db, const std::filesystem::path& path) {
    // IMMEDIATE takes the write lock at the start, so another writer shows up here, outside the
    // try, where there is nothing to roll back.
    Exec(db, path, "BEGIN IMMEDIATE", "cannot be written");
    try {
        Exec(db, path, kTable, "cannot be written");
        Exec(db, path, "PRAGMA application_id=" + std::to_string(SaveFile::kApplicationId), "cannot be written");
        Exec(db, path, "PRAGMA user_version=" + std::to_string(kVersion), "cannot be written");
        Exec(db, path, "COMMIT", "cannot be written");
    } catch (...) {
        // Runs without Exec: a failing rollback must not throw in place of the first error.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace zorvic::platform
