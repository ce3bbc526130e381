#pragma once

#include "core/records/BasicModel.h"
#include "core/storage/SqlStatement.h"

namespace Quillmoor {

/// Turns records into rows of one table of the local database, and back. This base stores nothing.
///
/// A condition is an SQL expression written in the source, with a "?" for each value; an empty one matches every row.
/// A limit of 0 or less is none.
class BasicDBHelper {
public:
    using Records = RetainedVector<BasicModel>;

    virtual ~BasicDBHelper() = default;

    virtual bool insert(BasicModel* /*record*/) { return false; }
    virtual bool update(BasicModel* /*record*/) { return false; }
    Records queryAll(int limit) { return queryByCondition({}, {}, limit); }
    virtual Records queryByCondition(const std::string& /*condition*/, const SqlValues& /*values*/, int /*limit*/) {
        return {};
    }
    virtual bool remove(const std::string& /*condition*/, const SqlValues& /*values*/) { return false; }

protected:
    /// How a table with an "owner" column is read.
    struct Table {
        const char* name;
        /// As in "time desc".
        const char* order;
        BasicModel* (*readRow)(const SqlStatement& row);
    };

    /// The matching rows of the signed-in player, or of every owner when nobody is signed in.
    static Records selectOwned(const Table& table, const std::string& condition, SqlValues values, int limit);
    /// Deletes the matching rows, whoever owns them.
    static bool removeFrom(const Table& table, const std::string& condition, const SqlValues& values);
};

}  // namespace Quillmoor
