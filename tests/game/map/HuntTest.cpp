/*
 * Checks that hunt counts from JSON are written onto the rows of the record table and can be read
 * through the manager's lists, by row lookup and from Lua. The counts live on the shared rows and
 * not in a list of their own, so an update through one way is seen through the others and stays
 * until it is overwritten or cleared. The second test covers the tips and tags that scripts read
 * next to them.
 */
#include "game/map/favorites/FavoriteModels.h"
#include "game/map/hunts/HuntManager.h"
#include "support/ScriptTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class HuntTest : public ScriptTest {
protected:
    static HuntManager& hunts() { return *HuntManager::getInstance(); }

    /// Each row as "id today/total", in the order of the list.
    static std::string counts(const RetainedVector<HuntRecordModel>& rows) {
        std::string text;
        for (const HuntRecordModel* row : rows) {
            text += (text.empty() ? "" : " ") + formatText("%s %d/%d", row->id(), row->todayCount(), row->totalCount());
        }
        return text;
    }

    static int totalOf(const std::string& id) { return findRow<HuntRecordModel>(id)->totalCount(); }
    static int todayOf(const std::string& id) { return findRow<HuntRecordModel>(id)->todayCount(); }
};

TEST_F(HuntTest, TheLoginsCountsLandOnTheTablesRowsThroughEitherList) {
    // No counts have arrived yet, but the list is already full, because it consists of the table's
    // rows.
    ASSERT_EQ(hunts().historyRecord().size(), 4U);
    EXPECT_EQ(totalOf("31") + todayOf("31"), 0) << "A row read from the table has counted nothing";

    // The numbers under dot become totals and those under active today's counts. The ids 99 and
    // nope have no row and are passed over without making the call fail.
    EXPECT_TRUE(hunts().createHuntRecordJson(
        json(R"({"dot": {"31": 12, "24": 300, "99": 5}, "active": {"31": 2, "nope": 1}})")));
    EXPECT_EQ(std::pair(totalOf("31"), todayOf("31")), std::pair(12, 2));
    // Row 24 is named under dot alone, so its count for today is 0.
    EXPECT_EQ(std::pair(totalOf("24"), todayOf("24")), std::pair(300, 0));
    EXPECT_EQ(counts(hunts().todayRecord()), counts(hunts().historyRecord()));

    struct Case {
        const char* story;
        const char* text;
        bool read;
    };
    // The return value tells whether the text could be parsed, not whether it counted anything: an
    // array is valid JSON and returns true. In all three cases the 12 and 2 from before must
    // survive.
    const Case keeping[] = {
        {"nothing to count", "{}", true},
        {"not an object", "[1, 2]", true},
        {"not JSON", "{broken", false},
    };
    for (const Case& c : keeping) {
        SCOPED_TRACE(c.story);
        EXPECT_EQ(hunts().createHuntRecordWithString(c.text), c.read);
        EXPECT_EQ(std::pair(totalOf("31"), todayOf("31")), std::pair(12, 2));
    }

    // Naming 24 under active sets its count for today to 7 and leaves its total at 300.
    EXPECT_TRUE(
        lua<bool>(R"(return qm.HuntManager:getInstance():createHuntRecordWithString('{"active": {"24": 7}}'))"));
    EXPECT_EQ(std::pair(totalOf("24"), todayOf("24")), std::pair(300, 7)) << "Rows not named keep their counts";

    // Clearing resets both kinds of count on the rows themselves, which is why the row lookup sees
    // zeros.
    hunts().clearCounts();
    EXPECT_EQ(totalOf("24") + todayOf("24") + totalOf("31") + todayOf("31"), 0);
}

TEST_F(HuntTest, ScriptsReadTheRecordsTipsAndTagsTheTagsInTheirOrder) {
    hunts().createHuntRecordJson(json(R"({"dot": {"31": 87}, "active": {"31": 3}})"));
    // The lists arrive in Lua as plain tables, so ipairs and # work on them. Each tag is written
    // as its type followed directly by its poiType.
    EXPECT_EQ(lua<std::string>(R"(
        local hunts = qm.HuntManager:getInstance()
        local pet
        for _, row in ipairs(hunts:historyRecord()) do if row:id() == "31" then pet = row end end
        local tags = {}
        for _, tag in ipairs(qm.HuntManager:getAllHuntNavitag()) do tags[#tags + 1] = tag:type() .. tag:poiType() end
        return table.concat({pet:name(), pet:totalCount(), pet:todayCount(), pet:unit(), #qm.HuntManager:getAllHuntTips(),
                             #qm.HuntManager:getAllFavoriteTag(), table.concat(tags, ",")}, " "))"),
              "捕獲精靈 87 3 隻 3 4 精靈1,集市6,巢穴3,任務7");

    // The sort values 3, 1 and 2 put the ids in the order 2, 3, 1. Row 2 also has a poi that is no
    // number, which reads as 0, and no background picture, which reads as an empty text.
    setRows<HuntNavitagModel>(R"([{"id": 1, "sort": 3}, {"id": 2, "sort": 1, "poi": "x"}, {"id": 3, "sort": 2}])");
    std::string order;
    for (const HuntNavitagModel* tag : HuntManager::getAllHuntNavitag()) order += tag->id();
    EXPECT_EQ(order, "231");
    EXPECT_EQ(findRow<HuntNavitagModel>(2)->poiType() + findRow<HuntNavitagModel>(2)->bgpic().size(), 0U);

    const auto tip = HuntTipModel::createWithString(R"({"id": 5, "tips": "看看草叢"})");
    EXPECT_EQ(tip->tip(), "看看草叢");
    // Joining the three names checks them in one comparison; they have no separator between them.
    EXPECT_EQ(HuntRecordModel::getModelCacheFileName() + HuntTipModel::getModelCacheFileName() +
                  HuntNavitagModel::getModelCacheFileName(),
              "huntrecordhunttipnavitag");
}

}  // namespace
}  // namespace Testing
