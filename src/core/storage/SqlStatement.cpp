#include "core/storage/SqlStatement.h"

#include <sqlite3.h>

#include <cstdio>

#include "core/Engine.h"

namespace Quillmoor {

SqlStatement::SqlStatement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

std::optional<SqlStatement> SqlStatement::prepare(sqlite3* database, const std::string& sql, const SqlValues& values) {
    sqlite3_stmt* prepared = nullptr;
    if (database) sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr);
    if (!prepared) return std::nullopt;

    SqlStatement statement{prepared};
    int place = 0;
    for (const SqlValue& value : values) {
        if (!statement.bind(++place, value)) return std::nullopt;
    }
    return statement;
}

bool SqlStatement::bind(int place, const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement_.get(), place, text->data(), text->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8) == SQLITE_OK;
    }
    return sqlite3_bind_int64(statement_.get(), place, std::get<std::int64_t>(value)) == SQLITE_OK;
}

bool SqlStatement::run() {
    return sqlite3_step(statement_.get()) == SQLITE_DONE;
}

bool SqlStatement::nextRow() {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) {
        std::printf("error: %s!\n", sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
    }
    return status == SQLITE_ROW;
}

std::string SqlStatement::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(statement_.get(), column)) : std::string{};
}

int SqlStatement::integer(int column) const {
    return saturated(integer64(column));
}

std::int64_t SqlStatement::integer64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

}  // namespace Quillmoor
