/*
 * Tests the VIP levels, the products on sale and what a login tells about them, and also the
 * frames of reward tiles. Table rows are checked by giving each key its own number and reading it
 * back through Lua. Logins merge overrides into a prepared player, and the manager writes what was
 * bought into the product rows, which is why clearing it must also bring back fresh rows. The last
 * two tests are about tiles and do not use the manager.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Widget.h"
#include "game/player/user/ReputationModel.h"
#include "game/social/vip/VipManager.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class VipTest : public GameTest {
protected:
    static VipManager& vip() { return *VipManager::getInstance(); }

    /// Each getter named with the number that the row gives its key: the keys are to be told apart.
    struct Field {
        const char* getter;
        const char* key;
    };

    // Writes 1, 2, 3 and so on under the keys, then expects each getter to return its own number:
    // diamond 1, gold 2, energy 3. A getter that reads its neighbour's key would be off by one.
    // The keys must differ from each other, since a repeated key would keep the last number and
    // fail for the first getter. The table argument is the name of the lookup method on
    // DataManager_Lua.
    template <class Row>
    void expectEachFieldFromItsKey(const char* table, const std::vector<Field>& fields) {
        Json::Value row{Json::objectValue};
        row["id"] = 50;
        for (int index = 0; index < std::ssize(fields); ++index) row[fields[index].key] = index + 1;
        // The row is added to the table and not put in its place, because row 2 is still read
        // later in the test.
        addRows<Row>(styledJson(row));
        for (int index = 0; index < std::ssize(fields); ++index) {
            // The row has the number 50 as its id, while scripts ask for it by text.
            EXPECT_EQ(lua<int>(formatText("return qm.DataManager_Lua:%s('50'):%s()", table, fields[index].getter)),
                      index + 1)
                << fields[index].getter;
        }
    }
};

TEST_F(VipTest, EveryAllowanceOfALevelIsReadFromItsOwnKey) {
    // Several getters differ in name from their key, such as arenaStore from arenamerchant and
    // mine from robmineral, so both are spelled out.
    expectEachFieldFromItsKey<VipModel>("getVipModel", {{"diamond", "diamond"},
                                                        {"gold", "gold"},
                                                        {"energy", "energy"},
                                                        {"maxCapacity", "capacitylimit"},
                                                        {"capacity", "capacity"},
                                                        {"arenaRefresh", "arenarefresh"},
                                                        {"arenaBattle", "arenabattle"},
                                                        {"arenaStore", "arenamerchant"},
                                                        {"trial", "trial"},
                                                        {"trialStore", "trialmerchant"},
                                                        {"ocean", "ocean"},
                                                        {"mountain", "mountain"},
                                                        {"friends", "friends"},
                                                        {"flowers", "flowers"},
                                                        {"mine", "robmineral"},
                                                        {"marketCapacity", "marketvolume"},
                                                        {"tasknum", "tasknum"},
                                                        {"bossTimes", "boss"},
                                                        {"nestFightNumber", "nest"}});
    // The trailing "21" is two counts side by side: two prizes in the reward and one in the daily
    // reward. Row 2 describes VIP1, as rows are numbered from 1 and levels from 0.
    EXPECT_EQ(lua<std::string>(R"(local row = qm.DataManager_Lua:getVipModel("2")
                                  return row:des() .. #row:reward():rewards() .. #row:dailyReward():rewards())"),
              "VIP1：每日可購買金幣4次，體力4次。21");
}

TEST_F(VipTest, AProductIsReadWithItsDefaults) {
    // The bonus getters take their values from diamondreward and firstdiamond, and tagIcon from
    // recommend. Nothing here gives firstBuy, days or productnum, so they fall back to 0, 0 and 1.
    const auto* product = VipGoodModel::createWithString(R"({"id": 5, "diamond": 60, "diamondreward": 6,
        "firstdiamond": 61, "rmb": 6, "icon": "a.png", "tag": 2, "recommend": "hot.png", "des": "few",
        "productid": "store.60", "reward": [[1, 4, 60]]})");
    EXPECT_EQ(lua<std::string>(R"(local p = ...
        return table.concat({p:diamond(), p:bestow(), p:firstBuyBestow(), p:rmb(), p:icon(), p:tag(), p:tagIcon(),
                             p:des(), p:firstBuy(), p:days(), p:appStoreId(), p:appStoreNumber(),
                             #p:reward():rewards()}, " "))",
                               {product}),
              "60 6 61 6 a.png 2 hot.png few 0 0 store.60 1 1");
    EXPECT_EQ(VipGoodModel::createWithString(R"({"id": 6, "productnum": 3})")->appStoreNumber(), 3);
}

TEST_F(VipTest, TheLoginTellsThePointsTheRewardsTakenAndWhatWasBought) {
    // The two maps are keyed by product id. Product 99 has no row and must not turn up among the
    // goods.
    signInAsAdvanced(R"({"user": {"vippoint": 70, "vipreward": [1, 3], "vipFirstBuy": {"1": 2, "99": 1},
                                  "monthVip": {"3": 25}}})");
    EXPECT_EQ(lua<int>("return qm.VipManager:getInstance():vipPoint()"), 70);
    EXPECT_TRUE(vip().isVipRewardReceived(1) && vip().isVipRewardReceived(3));
    EXPECT_FALSE(vip().isVipRewardReceived(2));
    // A reward taken during the session joins the set from the login without a new login.
    lua("qm.VipManager:getInstance():setVipRewardReceived(2)");
    EXPECT_TRUE(vip().isVipRewardReceived(2));

    EXPECT_EQ(idsOf(vip().getAllGoods()), "1 2 3 10");
    // Each part is firstBuy/days: product 1 was given 2 in vipFirstBuy, and product 3 was given 25
    // in monthVip.
    EXPECT_EQ(lua<std::string>(R"(local parts = {}
        for _, product in ipairs(qm.VipManager:getInstance():getAllGoods()) do
            parts[#parts + 1] = product:firstBuy() .. "/" .. product:days()
        end
        return table.concat(parts, " "))"),
              "2/0 1/0 0/25 0/0");

    // The set held 1, 2 and 3 before; this login lists just 2, so 1 must be gone.
    signInAsAdvanced(R"({"user": {"vipreward": [2]}})");
    EXPECT_FALSE(vip().isVipRewardReceived(1)) << "The set is the login's";

    // Clearing drops the set, the goods and the values written into the rows: product 3 falls from
    // 25 days back to 0.
    vip().clearData();
    EXPECT_FALSE(vip().isVipRewardReceived(2));
    EXPECT_TRUE(vip().goods().empty());
    EXPECT_EQ(findRow<VipGoodModel>(3)->days(), 0) << "The rows are read again, without what was bought";
}

TEST_F(VipTest, TheCurrentRowIsThatOfTheLevelAfterTheVipLevel) {
    EXPECT_EQ(vip().getCurrentVipModel()->id(), "1") << "Nobody signed in counts as VIP 0";
    // The row id is the VIP level plus one, so level 5 gives row 6 and level 10 gives row 11.
    for (const auto& [level, row] : std::vector<std::pair<int, std::string>>{{0, "1"}, {5, "6"}, {10, "11"}}) {
        signInAsAdvanced(formatText(R"({"user": {"vip": %d}})", level));
        EXPECT_EQ(lua<std::string>("return qm.VipManager:getInstance():getCurrentVipModel():id()"), row) << level;
    }
    // Level 11 would need row 12, which the table does not have, so scripts get nil.
    signInAsAdvanced(R"({"user": {"vip": 11}})");
    EXPECT_TRUE(lua<bool>("return qm.VipManager:getInstance():getCurrentVipModel() == nil"));
}

TEST_F(VipTest, AReputationOfNoKnownQualityShowsItsIconWithoutAFrame) {
    // Qualities 0 and 7 lie on either side of the known range and give one layer, the icon alone.
    // Quality 3 gives three.
    addRows<ReputationModel>(R"([{"id": 30, "icon": "gold.png", "quality": 0}, {"id": 31, "icon": "gold.png",
                                  "quality": 7}, {"id": 32, "icon": "gold.png", "quality": 3}])");
    struct Case {
        int id;
        std::size_t layers;
    };
    for (const auto& [id, layers] : {Case{30, 1}, Case{31, 1}, Case{32, 3}}) {
        // The node has to be cast to a Widget before its children and anchor can be read. The
        // anchor is the centre with or without a frame.
        auto* tile = dynamic_cast<Widget*>(findRow<ReputationModel>(id)->getIconNode());
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_EQ(tile->children().size(), layers) << id;
        EXPECT_EQ(tile->anchorPoint(), Vec2(0.5F, 0.5F)) << id;
    }
}

TEST_F(VipTest, AQualityOutsideOneToSixLeavesATileFrameAsItWas) {
    auto* piece = ZhuangBeiTuBiaoPanel::create(ZhuangBeiTuBiaoType::Plain);
    auto* item = WuPinTuBiaoPanel::create(WuPinTuBiaoType::NoCount);
    // The setter is called on the concrete tile type, so each call is wrapped in a function and
    // one loop can serve both tiles.
    const std::vector<std::pair<BasicTuBiaoNode*, std::function<void(int)>>> tiles{
        {piece, [piece](int quality) { piece->setWaiKuang(quality); }},
        {item, [item](int quality) { item->setWaiKuang(quality); }}};
    for (const auto& [tile, setWaiKuang] : tiles) {
        // Looks the picture up anew at each call, so it shows the frame as it is at that moment.
        const auto frame = [tile] { return tile->find<ImageView>("Image_WaiKuang")->picture(); };
        // A valid quality comes first and must give a picture; an empty one that stays empty would
        // prove nothing about the calls that follow.
        setWaiKuang(3);
        const std::string blue = frame();
        ASSERT_NE(blue, "");
        for (const int quality : {0, 7, -1}) {
            setWaiKuang(quality);
            EXPECT_EQ(frame(), blue) << quality;
        }
    }
}

}  // namespace
}  // namespace Testing
