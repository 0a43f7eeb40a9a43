#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace selvane::server {

struct DatabaseCloser {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A value bound to one "?" of a statement.
using SqlValue = std::variant<std::int64_t, std::string>;

// Opens a database; on failure the handle is empty and `error` says why.
DatabaseHandle OpenDatabase(const std::string &path, int flags, std::string &error);

// Runs statements that return no rows.
bool ExecuteSql(sqlite3 *db, const char *sql);

StatementHandle PrepareStatement(sqlite3 *db, std::string_view sql, bool persistent = false);

// Resets the statement and binds the values to its parameters 1..n.
bool BindValues(sqlite3_stmt *statement, std::span<const SqlValue> values);

std::string ColumnText(sqlite3_stmt *statement, int column);

}  // namespace selvane::server
