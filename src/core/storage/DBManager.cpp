#include "core/storage/DBManager.h"

#include <sqlite3.h>

#include <array>

#include "core/tables/DataManager.h"

namespace Quillmoor {
namespace {

constexpr std::array kTables{
    "create table IF NOT EXISTS chat (id Text, senderId TEXT, receiverId TEXT, message TEXT, isMine INTEGER, "
    "time INTEGER, type INTEGER, params TEXT, isread INTEGER, owner TEXT)",
    "create table IF NOT EXISTS user (id TEXT primary key, uid TEXT, name TEXT, icon TEXT, level INTEGER, "
    "vip INTEGER, sessiontime INTEGER, owner TEXT)",
};

}  // namespace

bool DBManager::init() {
    open();
    for (const char* table : kTables) {
        auto statement = SqlStatement::prepare(db_, table, {});
        if (!statement || !statement->run()) logLine("create table failed. create statement : %s", table);
    }
    return db_ != nullptr;
}

void DBManager::open() {
    const std::string& folder = DataManager::getInstance()->dbPath();
    const int status = folder.empty() ? SQLITE_CANTOPEN : sqlite3_open((folder + "/quillmoor.1.db").c_str(), &db_);
    if (status == SQLITE_OK) return;
    logLine("OPENING WRONG, %d", status);
    sqlite3_close(std::exchange(db_, nullptr));
}

bool DBManager::insert(const std::string& sql, const SqlValues& values) {
    return execute("Error: insert failed : %s", sql, values);
}

bool DBManager::update(const std::string& sql, const SqlValues& values) {
    return execute("Error: update failed : %s", sql, values);
}

bool DBManager::remove(const std::string& sql, const SqlValues& values) {
    return execute("Error: delete failed : %s", sql, values);
}

std::optional<SqlStatement> DBManager::query(const std::string& sql, const SqlValues& values) {
    auto statement = SqlStatement::prepare(db_, sql, values);
    if (!statement) logLine("Error: query failed %s, query string: %s", lastError(), sql);
    return statement;
}

bool DBManager::execute(const char* failure, const std::string& sql, const SqlValues& values) {
    auto statement = SqlStatement::prepare(db_, sql, values);
    if (statement && statement->run()) return true;
    logLine(failure, lastError());
    return false;
}

std::string DBManager::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(SQLITE_CANTOPEN);
}

}  // namespace Quillmoor
