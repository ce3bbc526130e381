/*
 * Checks the trading rules of a market: when it closes, when a line may be bought or sold, what a
 * trade does to stock, average cost and gold, and how a renewed offer replaces the old one. A test
 * fills the shared MarketManager from JSON through open, moves the clock with passSeconds and then
 * trades through the manager or on a line itself. Trades draw on the signed-in player's gold and
 * VIP level, so signing in comes before them. The last tests reach the same objects through the
 * sample panel and through Lua.
 */
#include "core/script/LuaManager.h"
#include "core/services/TimeManager.h"
#include "engine/widgets/Text.h"
#include "game/map/markets/MarketItemModel.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/markets/MarketStockModel.h"
#include "game/player/user/ReputationModel.h"
#include "game/social/vip/VipTables.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

// The reputation that pays for the sample goods, so the balance under this id moves with each
// trade.
constexpr int kGold = 3;

class MarketTest : public GameTest {
protected:
    static MarketManager& market() { return *MarketManager::getInstance(); }

    /// The goods are those of the sample table: 1 salt, lots of 10 for gold, 60 s apart; 2 tea, lots of 5.
    static void open(const std::string& goods, int closesIn = 600) {
        market().initWithJson(json(formatText(
            R"({"cd": %d, "refreshCd": 300, "poiname": "蘆灣市集", "province": 1, "goods": %s})", closesIn, goods)));
    }

    /// Stock, cost and the market's total, with spaces between.
    static std::string holding(const std::string& id) {
        // The id must be one the market carries: getItem gives null for others, and the result is
        // used unchecked.
        const MarketStockModel* line = market().getItem(id);
        return formatText("%d %d %d", line->stock(), line->cost(), market().totalStock());
    }

    void passSeconds(int seconds) { time_.advance(std::chrono::seconds{seconds}); }
};

TEST_F(MarketTest, AMarketClosesByTheDevicesClockAndItsLinesAddUpTheStock) {
    // The server is an hour ahead; the market still closes 600 s from now on the device.
    server_.setTime(kStartTime + 3600);
    signInAsAdvanced();
    // Shows that the manager's time really is an hour off the device's, without which the closing
    // time below would prove nothing.
    ASSERT_EQ(TimeManager::getInstance()->now(), kStartTime + 3600);
    open(R"([{"id": 1, "price": 80, "number": 10, "buyprice": 50, "up": 1, "buycd": 30},
             {"id": 2, "price": 150, "number": 5, "sellcd": 45}, {"id": 77, "price": 9}])");

    EXPECT_TRUE(market().isReady());
    EXPECT_EQ(market().closeTime(), kStartTime + 600);
    EXPECT_EQ(market().refreshTime(), kStartTime + 300);
    EXPECT_EQ(market().poiName(), "蘆灣市集");
    EXPECT_EQ(market().provinceId(), 1);
    EXPECT_EQ(idsOf(market().stocks()), "1 2 77");
    EXPECT_EQ(market().totalStock(), 15);
    const MarketStockModel* salt = market().getItem("1");
    EXPECT_EQ(salt->nextBuyTime(), kStartTime + 30);
    // The salt has no sellcd, so it may be sold from the moment the market opens.
    EXPECT_EQ(salt->nextSellTime(), kStartTime);
    EXPECT_EQ(salt->trend(), 1);
    EXPECT_EQ(salt->item()->bussinessMan(), "鹽商老溫");
    // Goods without a row in the table still get a line, only without an item behind it.
    EXPECT_EQ(market().getItem("77")->item(), nullptr);
    EXPECT_EQ(market().getItem("3"), nullptr);
    EXPECT_FALSE(market().buyItem("3"));
    EXPECT_FALSE(market().sellItem("3"));

    EXPECT_TRUE(market().isMarketVisible());
    passSeconds(600);
    // The closing moment itself already counts as closed.
    EXPECT_FALSE(market().isMarketVisible());

    open("[]");
    market().clearMarket();
    EXPECT_FALSE(market().isMarketVisible());
    EXPECT_FALSE(market().isReady());
    EXPECT_EQ(market().closeTime(), 0);
    EXPECT_TRUE(market().stocks().empty());

    open("[]");
    // An empty JSON value leaves no market behind, although one was open just before.
    market().initWithJson(Json::Value{});
    EXPECT_FALSE(market().isReady());
    EXPECT_FALSE(market().isMarketVisible());
    EXPECT_FALSE(market().initWithString("{cd"));
}

TEST_F(MarketTest, BuyingAveragesTheCostAndSellingTheLastLotForgetsIt) {
    // VIP 10 lets the market hold 30 units.
    const UserModel* user = signInAsAdvanced(R"({"user": {"gold": 1000, "vip": 10}})");
    open(R"([{"id": 1, "price": 80, "number": 10, "buyprice": 50, "buycd": 30}])");
    MarketStockModel* salt = market().getItem("1");

    EXPECT_FALSE(salt->isBuyTimeReady());
    EXPECT_FALSE(market().buyItem("1"));
    passSeconds(30);
    EXPECT_TRUE(market().buyItem("1"));
    // The 10 held at 50 and the 10 bought at 80 make (500 + 800) / 20 = 65 each. The lot costs 10
    // × 80 = 800 gold, which leaves 200 of 1000.
    EXPECT_EQ(holding("1"), "20 65 20");
    EXPECT_EQ(user->getReputation(kGold), 200);
    // Bought at 30 s, plus the 60 s that the goods' row sets between trades. The buycd of 30 in
    // the offer applied to the first wait only.
    EXPECT_EQ(salt->nextBuyTime(), kStartTime + 90);

    // Not enough gold for another lot, and the time has not come either.
    passSeconds(60);
    // The clock now stands at 90 s, where the wait has just ended, so it is the gold that refuses:
    // 200 against the 800 of a lot.
    EXPECT_FALSE(salt->isMoneyEnough());
    EXPECT_TRUE(salt->isBuyTimeReady());
    EXPECT_FALSE(salt->buy());
    EXPECT_EQ(holding("1"), "20 65 20");

    salt->set_price(120);
    EXPECT_TRUE(market().sellItem("1"));
    // Selling leaves the average cost at 65 and pays the present price, 10 × 120 = 1200, on top of
    // the 200.
    EXPECT_EQ(holding("1"), "10 65 10");
    EXPECT_EQ(user->getReputation(kGold), 1400);
    // The sale has started a wait of its own, which the next 60 s use up.
    EXPECT_FALSE(salt->checkSell());
    passSeconds(60);
    EXPECT_TRUE(salt->sell());
    // With the last unit gone the cost returns to 0, so a later purchase would not be averaged
    // with the old 65.
    EXPECT_EQ(holding("1"), "0 0 0");
    EXPECT_FALSE(salt->sell());
    EXPECT_EQ(user->getReputation(kGold), 2600);
}

TEST_F(MarketTest, TheVipLevelCapsWhatTheMarketHolds) {
    // VIP 3 holds 16 units; lots of tea are 5.
    signInAsAdvanced();
    open(R"([{"id": 2, "price": 100, "number": 5}, {"id": 1, "price": 50, "number": 10}])");
    // The limit is for the market as a whole: 15 units are held and a lot of 5 would make 20, over
    // the 16. Once 10 salt are sold, 5 + 5 = 10 fits.
    EXPECT_FALSE(market().getItem("2")->isVolumeEnough());
    EXPECT_FALSE(market().buyItem("2"));
    EXPECT_TRUE(market().sellItem("1"));
    EXPECT_TRUE(market().getItem("2")->isVolumeEnough());
    EXPECT_TRUE(market().buyItem("2"));
    // The 5 tea held at first came without a buyprice and count at 0, so the average is (0 + 500)
    // / 10 = 50.
    EXPECT_EQ(holding("2"), "10 50 10");
}

TEST_F(MarketTest, ALineThatCannotBeReckonedIsNeitherBoughtNorSold) {
    struct Case {
        const char* story;
        const char* line;
        const char* goodsRows;
        const char* vipRows;
    };
    const Case cases[] = {
        {"goods without a row", R"({"id": 77, "price": 10, "number": 20})", nullptr, nullptr},
        {"no row for the VIP level", R"({"id": 1, "price": 10, "number": 20})", nullptr, "[]"},
        {"no volume and nothing held", R"({"id": 9, "price": 10})", R"({"id": 9, "reputation": 3})", nullptr},
    };
    const UserModel* user = signInAsAdvanced();
    const int gold = user->getReputation(kGold);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        // A null leaves the sample table as it is.
        if (c.goodsRows) addRows<MarketItemModel>(c.goodsRows);
        if (c.vipRows) setRows<VipModel>(c.vipRows);
        open(formatText("[%s]", c.line));
        MarketStockModel* line = market().stocks().front();
        const std::string before = holding(line->id());
        EXPECT_FALSE(line->checkBuy());
        EXPECT_FALSE(line->buy());
        EXPECT_EQ(holding(line->id()), before);
        EXPECT_EQ(user->getReputation(kGold), gold);
    }
    open(R"([{"id": 77, "price": 10, "number": 20}])");
    EXPECT_FALSE(market().getItem("77")->checkSell());
    // Units in stock are not enough for a sale: 20 are held, but without the goods' row they
    // cannot be sold either.
    EXPECT_FALSE(market().sellItem("77"));
    EXPECT_EQ(holding("77"), "20 0 20");
}

TEST_F(MarketTest, ARenewalReplacesTheMarketAndARefusalKeepsIt) {
    signInAsAdvanced();
    // The reply arrives later, so the callback stores its outcome in a Lua global that the test
    // reads after awaitReplies. A plain "true" means success with an empty message.
    const std::string renew =
        "qm.MarketManager:getInstance():getNewMarket(function(ok, message) "
        "answer = tostring(ok) .. message end)";
    lua(renew);
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return answer"), "true");
    EXPECT_EQ(idsOf(market().stocks()), "1 2 3");
    EXPECT_EQ(market().closeTime(), kStartTime + 1800);
    EXPECT_EQ(market().poiName(), "蘆灣市集");

    // The server has nothing new until its refresh time.
    lua(renew);
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return answer"), "false市集還沒有新貨，請稍後再來");
    EXPECT_EQ(idsOf(market().stocks()), "1 2 3");
    EXPECT_TRUE(market().isMarketVisible());

    int calls = 0;
    // The callback may be left out. The count of 1 below comes from the second call alone.
    market().getNewMarket(nullptr);
    market().getNewMarket([&calls](bool, const std::string&) { ++calls; });
    awaitReplies();
    EXPECT_EQ(calls, 1);
}

TEST_F(MarketTest, TheSamplePanelTradesAtATapAndRenewsTheOffer) {
    signInAsAdvanced(R"({"user": {"gold": 1000, "vip": 10}})");
    open(R"([{"id": 1, "price": 80, "number": 10, "buyprice": 50}, {"id": 2, "price": 150}])");
    scene()->addChild(LuaManager::getInstance()->loadNodeFromFile("gui/ui/lbs/LBSMarket.lua"));
    // Looks the label up afresh at each call, so it does not depend on a row's widgets outliving a
    // redraw.
    const auto held = [this](const char* row) { return scene()->find(row)->find<Text>("Label_Held")->text(); };
    EXPECT_EQ(held("Goods_1"), "持有 10（成本 50）");

    tap(scene()->find("Goods_1")->find("Button_Buy"));
    EXPECT_EQ(held("Goods_1"), "持有 20（成本 65）");
    EXPECT_EQ(currentUser()->getReputation(kGold), 200);
    // The purchase has left 200 gold, less than the 800 a lot costs, so this tap brings only the
    // toast.
    tap(scene()->find("Goods_1")->find("Button_Buy"));
    EXPECT_EQ(toast(), "現在買不了");
    tap(scene()->find("Goods_2")->find("Button_Sell"));
    EXPECT_EQ(toast(), "現在賣不了");
    tap(scene()->find("Goods_1")->find("Button_Sell"));
    EXPECT_EQ(held("Goods_1"), "持有 10（成本 65）");

    tap("Button_Renew");
    awaitReplies();
    // A third row exists only in the renewed offer, which shows that the panel has redrawn itself.
    EXPECT_EQ(held("Goods_3"), "持有 0（成本 0）");
    tap("Button_Renew");
    awaitReplies();
    EXPECT_EQ(toast(), "市集還沒有新貨，請稍後再來");
    EXPECT_NE(scene()->find("Goods_3"), nullptr);
}

TEST_F(MarketTest, ScriptsReadTheGoods) {
    const MarketItemModel* tea = findRow<MarketItemModel>(2);
    ASSERT_NE(tea, nullptr);
    EXPECT_EQ(tea->name(), "goods");
    EXPECT_EQ(tea->icon(), "icon/goods/tea.png");
    EXPECT_EQ(std::pair(tea->minPrice(), tea->maxPrice()), std::pair(80, 220));
    EXPECT_EQ(std::pair(tea->buycd(), tea->sellcd()), std::pair(120, 90));
    ASSERT_NE(tea->reputationModel(), nullptr);
    EXPECT_EQ(tea->reputationModel()->name(), "金幣");
    // A reputation id without a row gives null, not a default.
    EXPECT_EQ(MarketItemModel::createWithString(R"({"id": 5, "reputation": 99})")->reputationModel(), nullptr);

    // The figures are the volume 5, the quality 4, the reputation id 3, the tile's 3 children and
    // its size of 100 by 100.
    EXPECT_EQ(lua<std::string>(R"(
        local tea = qm.DataManager_Lua:getMarketItemModel(2)
        local tile = tea:getIconNode()
        local size = tile:getContentSize()
        return table.concat({tea:bussinessMan(), tea:volume(), tea:quality(), tea:reputationId(),
                             tile:childCount(), size.width, size.height}, " "))"),
              "茶販小芸 5 4 3 3 100 100");
}

}  // namespace
}  // namespace Testing
