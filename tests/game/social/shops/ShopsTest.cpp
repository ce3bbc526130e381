/*
 * Tests two shops, the rush sale and the trial shop, which both build their offer from pairs of an
 * id and a sold flag but read the flag differently. A pair picks a row of the shop's own table,
 * and the offer holds that very row, so marking it as sold shows wherever the row is read. A new
 * reading replaces the offer, while a failed one leaves it standing.
 */
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/shops/QiangGouManager.h"
#include "game/social/shops/TrialManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class ShopsTest : public GameTest {
protected:
    // GoogleTest builds the fixture anew for each test, so each one starts from these rows. Row
    // 102 has an empty discount, and rows 103 and 202 have no price at all.
    ShopsTest() {
        setRows<QiangGouItemModel>(R"([
            {"id": 101, "item": [[2, 301004, 5]], "price": [[2, 1, 4, 300]], "discount": [[2, 1, 4, 180]], "rate": 40},
            {"id": 102, "item": [[2, 302001, 10]], "price": [[2, 1, 4, 500]], "discount": [], "rate": 30},
            {"id": 103, "item": [[1, 3, 100000]]}])");
        setRows<TrialGoodsModel>(R"([
            {"id": 201, "item": [[2, 301002, 3]], "price": [[2, 1, 9, 150]], "rate": 50},
            {"id": 202, "item": [[2, 303003, 2]]}])");
    }

    static QiangGouManager& rushSale() { return *QiangGouManager::getInstance(); }
    static TrialManager& trial() { return *TrialManager::getInstance(); }

    /// Each offer's id, with "*" when it is sold.
    template <class Goods>
    static std::string offer(const RetainedVector<Goods>& goods) {
        std::string text;
        for (const Goods* row : goods) text += (text.empty() ? "" : " ") + row->id() + (row->isSold() ? "*" : "");
        return text;
    }
};

TEST_F(ShopsTest, EachShopReadsTheSoldFlagItsOwnWayAndLeavesOutIdsWithoutARow) {
    // For the rush sale any number but 0 means sold, so 2 and -1 count; for the trial shop 1 does,
    // and 2 does not. The pair with a text id and true is left out.
    const struct {
        const char* pairs;
        const char* rushSale;
        const char* trial;
    } cases[] = {
        {"[[101, 0], [102, 2]]", "101 102*", ""},
        {"[[201, 2]]", "", "201"},
        {"[[101, 1], [201, 1], [202, 0], [999, 1]]", "101*", "201* 202"},
        {R"([["102", true], [103, -1]])", "103*", ""},
        {"[]", "", ""},
    };
    // Both shops get the same pairs, and each picks the ids that its own table knows; 999 is in
    // neither.
    for (const auto& [pairs, rushSaleOffer, trialOffer] : cases) {
        rushSale().initItemsWithJson(json(pairs));
        trial().initGoodsWithJson(json(pairs));
        EXPECT_EQ(offer(rushSale().items()), rushSaleOffer) << pairs;
        EXPECT_EQ(offer(trial().trialGoods()), trialOffer) << pairs;
    }
}

TEST_F(ShopsTest, AnOfferShowsWhatItGivesAndCostsAndAMissingPriceIsFree) {
    rushSale().initItemsWithJson(json("[[101, 0], [102, 0], [103, 0]]"));
    const auto& goods = rushSale().items();
    ASSERT_EQ(goods.size(), 3U);
    // The amounts are the last numbers of the entries: 300 from the price, 180 from the discount
    // and 5 from the item.
    EXPECT_EQ(std::tuple(goods[0]->price(), goods[0]->price_DaZhe(), goods[0]->rate(), goods[0]->itemCount()),
              std::tuple(300, 180, 40, 5));
    EXPECT_EQ(goods[0]->icon(), goods[0]->reward()->rewards().front()->icon());
    EXPECT_EQ(goods[0]->item(), nullptr);
    // An empty discount reads as 0 and not as the full price of 500.
    EXPECT_EQ(std::tuple(goods[1]->price(), goods[1]->price_DaZhe()), std::tuple(500, 0));
    // Without a price the row passes every check and costs nothing.
    EXPECT_EQ(std::tuple(goods[2]->price(), goods[2]->price_DaZhe(), ConditionList::passes(goods[2]->cost())),
              std::tuple(0, 0, true));

    // The offer keeps the order of the pairs and not that of the ids, so 201 is at index 1.
    trial().initGoodsWithJson(json("[[202, 0], [201, 0]]"));
    const ItemModel* given = trial().trialGoods()[1]->item();
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(std::tuple(given->itemId(), given->count(), trial().trialGoods()[1]->price()),
              std::tuple("301002", 3, 150));
    EXPECT_EQ(trial().trialGoods()[0]->price(), 0);
}

TEST_F(ShopsTest, ScriptsRebuildTheOffersAndMarkWhatTheyBuy) {
    // The unreadable text must keep 101 and 102, and 404 has no row and is not added. In the trial
    // shop 201 is marked on the row itself, while 202 comes in as sold.
    lua(R"(
        local rush = qm.QiangGouManager:getInstance()
        rush:initItemWithString('[[101, 0], [102, 0]]')
        rush:initItemWithString('not JSON')
        rush:addItem("103", true)
        rush:addItem("404", true)
        rush:setItemSold("102", true)
        local trial = qm.TrialManager:getInstance()
        trial:initGoodsWithString('[[201, 0], [202, 1]]')
        trial:trialGoods()[1]:set_isSold(true)
    )");
    EXPECT_EQ(offer(rushSale().items()), "101 102* 103*");
    // The offer holds the rows themselves.
    EXPECT_TRUE(lua<bool>("return qm.DataManager_Lua:getTrialGoodsModel('201'):isSold()"));
    EXPECT_EQ(lua<int>("return qm.QiangGouManager:getInstance():items()[1]:price_DaZhe()"), 180);

    // This call takes an object with the pairs under "ids", unlike initGoodsWithJson, which takes
    // the bare pairs. Null is refused and changes nothing. Flag 2 then clears the sold mark that
    // row 202 still had.
    EXPECT_FALSE(trial().initWithJson(Json::Value{}));
    EXPECT_EQ(offer(trial().trialGoods()), "201* 202*");
    EXPECT_TRUE(lua<bool>(R"(return qm.TrialManager:getInstance():initWithJson({ids = {{202, 2}}}))"));
    EXPECT_EQ(offer(trial().trialGoods()), "202");
}

}  // namespace
}  // namespace Testing
