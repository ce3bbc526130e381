#pragma once

#include "core/Engine.h"
#include "core/storage/SqlStatement.h"

namespace Quillmoor {

/// The local database, which keeps the private chat history ("chat") and the contacts ("user"). Main thread only.
///
/// Each statement commits by itself, and logs a line when it fails. Values are always bound, never written into
/// `sql`. When the file cannot be opened, every statement of the run fails.
class DBManager : public Singleton<DBManager> {
public:
    /// Null when the file could not be opened.
    sqlite3* db() const { return db_; }

    bool insert(const std::string& sql, const SqlValues& values = {});
    bool update(const std::string& sql, const SqlValues& values = {});
    bool remove(const std::string& sql, const SqlValues& values = {});
    std::optional<SqlStatement> query(const std::string& sql, const SqlValues& values = {});

private:
    friend Singleton;

    DBManager() = default;
    bool init();
    void open();
    bool execute(const char* failure, const std::string& sql, const SqlValues& values);
    std::string lastError() const;

    sqlite3* db_ = nullptr;
};

}  // namespace Quillmoor
