/*
 * Checks the arithmetic of equipment stats and how the cached pieces follow the server's replies.
 * The fixture signs a player in and downloads the belongings, and the tests then work on pieces
 * taken from EquipmentCache by id. Calls to the server finish later: a test queues an answer or
 * refusal, makes the call, and reads the result after awaitReplies.
 */
#include "game/equipment/DecompositionManager.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class EquipmentTest : public GameTest {
protected:
    // The suit list starts at position 1, so null belongs to position 1 and the power of 120 to
    // position 2. Signing in happens while user_ is initialised, before the belongings are fetched
    // for that player.
    EquipmentTest() : user_(signInAsAdvanced(R"({"suit": [null, {"fp": 120, "attrs": {"hp": 5}}]})")) {
        downloadBelongings();
    }

    UserModel* user_;
    EquipmentCache* cache_ = EquipmentCache::getInstance();
};

// The flat parts add up to 958 + 144 + 15 + 30 = 1147, where 30 is six levels at 5. The 10 percent
// applies to the whole sum and gives 1261.7, compared with a tolerance because 1.1 has no exact
// binary form.
TEST_F(EquipmentTest, AScriptReadsTheFinalStatsThatThePiecesAndTheTrainerGive) {
    // Attack 958, a claw of 144 rebuilt with 15 and 10 %, and six levels of training at 5.
    EXPECT_NEAR(
        lua<double>("return qm.UserManager:getInstance():user():petBag():getByPosition(1):getFinalProperty():attack()"),
        (958 + 144 + 15 + 30) * 1.1, 1e-9);

    const PetModel* pet = user_->petBag()->getByPosition(1);
    const PropertyModel* stats = pet->getFinalProperty();
    const double ofSkills = 2 * (30 + 6);
    // The skills' 72 is added to the power of the final stats, and the sum is cut to an integer,
    // not rounded.
    EXPECT_EQ(pet->calcFightingPower(), static_cast<int>(stats->fightingPower() + ofSkills));
    EXPECT_EQ(stats->hp(), pet->property()->hp() + 3 * 30);
}

TEST_F(EquipmentTest, APreviewGrowsOnlyTheStatsThatThePieceHas) {
    const EquipmentModel* next = cache_->getById("e1")->createNextLevelEquipment();
    // The next level has 60 + 60 + 30 = 150 attack, where 60 is 10 percent of 600. The piece gives
    // no HP, and the preview must not invent any.
    EXPECT_EQ(next->property()->attack(), 60 + 600 * 10 / 100 + 30);
    EXPECT_EQ(next->property()->hp(), 0);
    // At level 100 there is no next level, so callers have to expect null.
    EXPECT_EQ(EquipmentModel::createWithTemplate("200031", 0, 100)->createNextLevelEquipment(), nullptr);
    EXPECT_EQ(cache_->defaultEquipmentAtPosition(2)->property()->defend(), 12);
    EXPECT_EQ(cache_->defaultEquipmentAtPosition(5), nullptr);
}

TEST_F(EquipmentTest, RefiningCountsOnlyOnceItIsKept) {
    EquipmentModel* piece = cache_->getById("e1");
    const int gold = user_->getReputation(Reputation::kGold);
    // This refining succeeds and costs 500 gold. Its result waits in tempXiLian until it is saved.
    piece->train("1", {});
    awaitReplies();
    // Queued after the first reply has arrived, so that this answer without a result meets the
    // second refining.
    answerNext("equipment/train", R"({"reason": "busy"})");
    piece->train("1", [](PropertyModel*, const std::string& message) { EXPECT_EQ(message, "洗练失败"); });
    refuseNext("equipment/trainsave", 9, "busy");
    piece->saveTrain([](EquipmentModel* saved, const std::string&) { EXPECT_EQ(saved, nullptr); });
    awaitReplies();
    // The failed refining has taken no gold, and neither it nor the refused saving has touched the
    // 10 attack that is waiting. The piece itself still has its old 144.
    EXPECT_EQ(user_->getReputation(Reputation::kGold), gold - 500);
    EXPECT_EQ(piece->tempXiLian()->attack(), 10);
    EXPECT_EQ(piece->property()->attack(), 144);

    piece->saveTrain({});
    awaitReplies();
    EXPECT_EQ(piece->tempXiLian(), nullptr);
    // Saving moves the waiting 10 onto the piece, 144 + 10 = 154, and clears tempXiLian.
    EXPECT_EQ(piece->property()->attack(), 154);
}

TEST_F(EquipmentTest, RequestsRereadThePieceOrLeaveEverythingAsItWas) {
    EquipmentModel* piece = cache_->getById("e2");
    std::vector<int> codes;
    // The codes are collected by reference, so the replies must be awaited while the vector still
    // exists.
    const auto note = [&codes](EquipmentModel*, int code, const std::string&) { codes.push_back(code); };
    piece->upgrade(note);
    piece->advance(note);
    // The reply describes another piece than the one asked for, which is reported as code 600 and
    // leaves e2 as the two calls before made it.
    answerNext("equipment/evolution", R"({"equipment": {"id": "other", "eid": 7}})");
    piece->evolution(note);
    answerNext("equipment/upgradeall", R"({"gold": 77, "equipment": {"id": "e3", "eid": 200033}})");
    cache_->getById("e3")->quickUpgrade(note);
    refuseNext("equipment/all", 9, "busy");
    cache_->downloadEquipments([](bool succeeded, const std::string&) { EXPECT_FALSE(succeeded); });
    awaitReplies();

    // For quickUpgrade the code carries the reply's gold, 77, where the other successes give 0.
    EXPECT_THAT(codes, ::testing::ElementsAre(0, 0, 600, 77));
    EXPECT_EQ(std::tuple(piece->id(), piece->level(), piece->stair()), std::tuple("e2", 6, 1));
    EXPECT_EQ(cache_->getAllEquipments().size(), 6U);

    // Unlike the refusal, which keeps all six pieces, an accepted reply without a list reports
    // failure and also empties the cache.
    answerNext("equipment/all", R"({"other": 1})");
    cache_->downloadEquipments([](bool succeeded, const std::string&) { EXPECT_FALSE(succeeded); });
    awaitReplies();
    EXPECT_TRUE(cache_->getAllEquipments().empty());
}

TEST_F(EquipmentTest, PiecesAreListedMovedAndUploaded) {
    EXPECT_EQ(idsOf(cache_->getEquipmentsByType(1, true)), "e5 e1 e4");
    EXPECT_EQ(idsOf(cache_->getEquipmentsForDecomposition()), "e6 e5");
    EXPECT_EQ(cache_->canUpgradeCount(-1), 4);
    EXPECT_TRUE(cache_->getById("e1")->canChange());

    // The order counts: the pieces of position 1 move to 2 first, and then e1 trades places with
    // e5 and takes its position 0.
    cache_->exchangeAllAtPostion(1, 2);
    cache_->exchangePosition(cache_->getById("e1"), cache_->getById("e5"));
    cache_->removeEquipment("e3");
    EXPECT_EQ(idsOf(cache_->getByPosition(2)), "e5 e2");
    cache_->uploadEquipmentPositionInfo([](const auto&, int code, const std::string&) { EXPECT_EQ(code, 0); });
    awaitReplies();
    // The upload lists e1 at 0 and e2 and e5 at 2. The removed e3 is not in it.
    EXPECT_EQ(json(sent("equipment/positionChange").parameter("changeList")),
              json(R"([["e1", 0], ["e2", 2], ["e5", 2]])"));

    cache_->buyEquipment(3, 4, {});
    // The piece bought and the piece put on the pet both end up at position 4, which makes the two
    // counted below.
    user_->petBag()->getByPosition(4)->dress("e6", {});
    awaitReplies();
    EXPECT_EQ(cache_->getByPosition(4).size(), 2U);
}

TEST_F(EquipmentTest, SuitsAndTheShopComeWithThePlayer) {
    applyEvents(
        R"([{"eventType": 18, "params": {"position": 2, "diff": 5}}, {"eventType": 18, "params": {"position": 1, "diff": 5}}])");
    const auto* suits = EquipmentSuitManager::getInstance();
    // The events add 5 to both positions: position 2 goes from 120 to 125, while position 1, which
    // has no suit, stays at 0.
    EXPECT_EQ(std::pair(suits->getSuitFightingPower(1), suits->getSuitFightingPower(2)), std::pair(0, 125));

    auto* shop = DecompositionManager::getInstance();
    EXPECT_EQ(shop->refreshMallNum(), 3);
    // Id 9 is dropped from the goods, and the others keep the reply's order. In the second number
    // 1 means sold, and 2 does not.
    shop->updateMallInfoWithString(R"({"resolveIds": [[2, 1], [9, 0], [1, 2]]})");
    EXPECT_EQ(idsOf(shop->goods()), "2 1");
    EXPECT_EQ(std::tuple(shop->goods()[0]->isSold(), shop->goods()[1]->isSold(), shop->goods()[0]->price()),
              std::tuple(true, false, 400));
}

}  // namespace
}  // namespace Testing
