#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillmoor {

using SqlValue = std::variant<std::int64_t, std::string>;
/// One for each "?" of a statement, in order.
using SqlValues = std::vector<SqlValue>;

/// A prepared statement with its values bound. It is finalised when it dies.
class SqlStatement {
public:
    /// Nothing when the database refuses the statement or a value.
    static std::optional<SqlStatement> prepare(sqlite3* database, const std::string& sql, const SqlValues& values);

    /// Runs a statement that gives no rows.
    bool run();
    /// Moves to the next row. False after the last, and after an error, which is printed.
    bool nextRow();

    // Columns of the current row count from 0. NULL reads as "" or 0.
    std::string text(int column) const;
    int integer(int column) const;
    std::int64_t integer64(int column) const;

private:
    explicit SqlStatement(sqlite3_stmt* statement);

    bool bind(int place, const SqlValue& value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

}  // namespace Quillmoor
