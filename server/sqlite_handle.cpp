#include "server/sqlite_handle.h"

namespace selvane::server {

DatabaseHandle OpenDatabase(const std::string &path, int flags, std::string &error)
{
    sqlite3 *raw = nullptr;
    // sqlite3_open_v2 can return a connection even on failure, so it is wrapped first and reset
    // closes it. The message comes from the connection when there is one, otherwise from the
    // result code.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        db.reset();
    }
    return db;
}

bool ExecuteSql(sqlite3 *db, const char *sql)
{
    // Any error message is discarded; only success is reported.
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

StatementHandle PrepareStatement(sqlite3 *db, std::string_view sql, bool persistent)
{
    sqlite3_stmt *raw = nullptr;
    // The result code is not checked: on failure, or for SQL with no statement, raw stays null and
    // the returned handle is empty.
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0, &raw,
                       nullptr);
    return StatementHandle(raw);
}

bool BindValues(sqlite3_stmt *statement, std::span<const SqlValue> values)
{
    // Resetting and clearing first lets a statement be reused, and sets any parameter beyond
    // values.size() back to NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int index = 1;
    for (const SqlValue &value : values) {
        int rc = SQLITE_OK;
        if (const auto *number = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(statement, index, *number);
        else {
            const auto &text = std::get<std::string>(value);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive the
            // call.
            rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        // Stops at the first failed bind; for example, more values than parameters gives
        // SQLITE_RANGE.
        if (rc != SQLITE_OK)
            return false;
        ++index;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    // The length comes from sqlite3_column_bytes, read after the text, so embedded NUL bytes are
    // kept. A NULL column gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace selvane::server
