// SqliteStatement: a prepared statement that is finalized however its scope ends.
#pragma once

#include <sqlite3.h>

#include <string>

namespace zorvic::platform {

class SqliteStatement {
public:
    // A statement that does not prepare leaves get() null; the caller reports sqlite3_errmsg.
    SqliteStatement(sqlite3* db, const std::string& sql) {
        sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr);
    }
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

    // A text column with its byte count: a text may hold NUL characters.
    std::string Text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace zorvic::platform
