/*
 * Checks the SQLite layer from both ends: DBManager and a small BasicDBHelper subclass work on the
 * file, and the sqlite3 command line tool reads or prepares the same file independently. The
 * helper shows how queries are narrowed to the signed-in player. The last tests put garbage or a
 * folder where the database belongs and expect logged failures instead of a crash.
 */
#include "core/storage/BasicDBHelper.h"
#include "core/storage/DBManager.h"
#include "support/CoreTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

/// Reads and deletes the ids of the "chat" table.
class MessageIds : public BasicDBHelper {
public:
    Records queryByCondition(const std::string& condition, const SqlValues& values, int limit) override {
        return selectOwned(kTable, condition, values, limit);
    }
    bool remove(const std::string& condition, const SqlValues& values) override {
        return removeFrom(kTable, condition, values);
    }

private:
    // Column 0 becomes the record's id; a null there reads as empty text, so such a row adds
    // nothing to idsOf.
    static BasicModel* readRow(const SqlStatement& row) {
        BasicModel* record = BasicModel::create();
        record->set_id(row.text(0));
        return record;
    }

    static constexpr Table kTable{"chat", "time desc", readRow};
};

class DatabaseTest : public CoreTest {
protected:
    static DBManager* database() { return DBManager::getInstance(); }

    // The statement stands in double quotes on a shell command line, so it may hold single quotes
    // but no double ones.
    std::string systemTool(const std::string& sql) const {
        return outputOf("sqlite3 " + inLibrary("DB/quillmoor.1.db") + " \"" + sql + '"');
    }

    static std::string idsOf(const BasicDBHelper::Records& records) {
        std::string ids;
        for (const BasicModel* record : records) ids += record->id();
        return ids;
    }
};

TEST_F(DatabaseTest, TheSystemToolReadsWhatWasBound) {
    // The message would end a quoted SQL literal if it were pasted in, and the time does not fit
    // in 32 bits; both must survive binding.
    EXPECT_TRUE(database()->insert("insert into chat values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                   {"1", "a", "b", "'); drop table user; 你", 1, 5'000'000'000, 2, "", 0, "a"}));
    EXPECT_EQ(systemTool("select message, time, owner from chat"), "'); drop table user; 你|5000000000|a\n");

    EXPECT_TRUE(database()->insert("insert into user (id) values (?)", {"key"}));
    EXPECT_FALSE(database()->insert("insert into user (id) values (?)", {"key"}));
    EXPECT_EQ(log(), "Error: insert failed : UNIQUE constraint failed: user.id\n");
}

TEST_F(DatabaseTest, QueriesSeeOnlyTheSignedInPlayersRows) {
    // Building the DataManager makes the DB folder, without which the tool could not create its
    // file.
    DataManager::getInstance();
    systemTool(
        "create table chat (id Text, time INTEGER, owner TEXT);"
        "insert into chat values ('a', 1, 'me'), ('b', 3, 'other'), ('c', 2, 'me'), (null, 0, 'me')");
    MessageIds messages;
    // With nobody signed in, rows of all owners come, newest first: times 3, 2, 1. The limit 0
    // means no limit.
    EXPECT_EQ(idsOf(messages.queryAll(0)), "bca");

    const SignedIn player{"me", 1};
    EXPECT_EQ(idsOf(messages.queryAll(1)), "c");
    // The owner rule has to cover the whole OR: b matches the condition but belongs to another
    // player.
    EXPECT_EQ(idsOf(messages.queryByCondition("id = ? or id = ?", {"b", "a"}, 0)), "a");

    // Removal is not narrowed to the player: b (time 3) and c (time 2) both go, which leaves two
    // of the four rows.
    EXPECT_TRUE(messages.remove("time > ?", {1}));
    EXPECT_EQ(systemTool("select count(*) from chat"), "2\n");
}

TEST_F(DatabaseTest, ADamagedFileFailsEveryStatementAndIsLeftAlone) {
    const std::string garbage(200, 'x');
    const std::string file = folder_.write("lib/DB/quillmoor.1.db", garbage);
    EXPECT_TRUE(MessageIds{}.queryAll(0).empty());
    EXPECT_FALSE(MessageIds{}.remove("", {}));

    for (const char* line : {"create table failed.", "Error: query failed file is not a database", "delete failed"}) {
        EXPECT_TRUE(hasLogged(line)) << line;
    }
    EXPECT_EQ(contentOf(file), garbage);
}

TEST_F(DatabaseTest, TheGameGoesOnWithoutAConnection) {
    // A folder in the file's place makes SQLite fail to open it with code 14, so db() is null and
    // statements report failure.
    std::filesystem::create_directories(inLibrary("DB/quillmoor.1.db"));
    EXPECT_EQ(database()->db(), nullptr);
    EXPECT_FALSE(database()->update("update chat set isread = 1"));
    EXPECT_TRUE(hasLogged("OPENING WRONG, 14") && hasLogged("Error: update failed : unable to open"));
}

}  // namespace
}  // namespace Testing
