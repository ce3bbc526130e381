/*
 * Builds and runs the select and delete statements for a table's records. Values are bound to the
 * `?` marks by position, so the condition's own values come first, then the owner, then the limit.
 */
#include "core/storage/BasicDBHelper.h"

#include "core/seams/Account.h"
#include "core/storage/DBManager.h"

namespace Quillmoor {
namespace {

/// The brackets keep an "or" in the condition from reaching past the owner clause.
std::string fromWhere(const char* table, const std::string& condition) {
    // Empty brackets would not be valid SQL, so an empty condition becomes one that holds for each
    // row.
    return formatText("from %s where (%s)", table, condition.empty() ? "1 = 1" : condition);
}

}  // namespace

BasicDBHelper::Records BasicDBHelper::selectOwned(const Table& table, const std::string& condition, SqlValues values,
                                                  int limit) {
    std::string sql = "select * " + fromWhere(table.name, condition);
    if (const auto owner = Account::get().playerId()) {
        sql += " and owner = ?";
        values.emplace_back(*owner);
    }
    sql += formatText(" order by %s", table.order);
    // A limit of 0 or less means no limit.
    if (limit > 0) {
        sql += " limit ?";
        values.emplace_back(limit);
    }

    Records records;
    // A null result gives an empty list, just as no match does.
    auto rows = DBManager::getInstance()->query(sql, values);
    while (rows && rows->nextRow()) records.emplace_back(table.readRow(*rows));
    return records;
}

bool BasicDBHelper::removeFrom(const Table& table, const std::string& condition, const SqlValues& values) {
    return DBManager::getInstance()->remove("delete " + fromWhere(table.name, condition), values);
}

}  // namespace Quillmoor
