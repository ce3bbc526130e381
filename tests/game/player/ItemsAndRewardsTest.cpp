/*
 * Checks item stacks with their running counts, composing pets and skill books from chips, and
 * rewards from parsing to delivery and display. Stacks are loaded directly or downloaded, and
 * later calls change both the stack and the counts derived from it. Rewards are read as a list,
 * then handed out to the bag, the items, the equipment cache or a chosen pet. Composing goes
 * through the server, so its results are valid only after the replies have come in.
 */
#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "game/equipment/EquipmentCache.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/player/rewards/PetRewards.h"
#include "game/player/rewards/RewardList.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class ItemsAndRewardsTest : public GameTest {
protected:
    // Rewards deliver into this same instance, which is why the tests can see their effect here.
    ItemManager* items_ = ItemManager::getInstance();
};

TEST_F(ItemsAndRewardsTest, TheRunningCountsFollowTheStacks) {
    items_->initItemListWithJson(
        json(R"({"101001": 50, "101010": 40, "101002": 40, "400101": 2, "400102": 3, "200011": 1})"));
    EXPECT_TRUE(hasLogged("Error: 物品不存在, id = 200011"));
    // 50 of 101001 are enough to compose, and the 40 of the other two are not. That chip also
    // leads the sorted list.
    EXPECT_EQ(items_->canCompositePetChipCount(), 1);
    EXPECT_EQ(idsOf(items_->getSortedPetChipList()), "101001 101010 101002");

    // Falling from 50 to 45 crosses the need, so the running count has to go down with the stack.
    items_->subItem("101001", 5);
    EXPECT_EQ(items_->canCompositePetChipCount(), 0);
    items_->addItem("101002", 10);
    // One chip counts once however far its stack passes the need; the second addition must not
    // raise the count again.
    items_->addItem("101002", 10);
    EXPECT_EQ(items_->canCompositePetChipCount(), 1);

    // Taking 9 from a stack of 2 removes the stack. The book counts may lose only the 2 that were
    // there, which leaves the 3 of 400102.
    items_->subItem("400101", 9);
    EXPECT_EQ(items_->getItemById("400101"), nullptr);
    EXPECT_EQ(std::pair(items_->skillBookCount("99"), items_->passiveSkillBookCount()), std::pair(3, 3));

    items_->addItem("305001", 1);
    EXPECT_EQ(items_->getItemCount("305001"), 0);
}

TEST_F(ItemsAndRewardsTest, AChipWithoutAFactionSortsFirstAmongItsEquals) {
    // The rows have to exist before the items are loaded, because ids without a row are dropped.
    // Both chips hold 1 of 5, so the faction alone decides, and 77 does not exist.
    addRows<SkillChipModel>(
        R"([{"id": 500901, "amount": 5, "faction": 4}, {"id": 500902, "amount": 5, "faction": 77}])");
    items_->initItemListWithJson(json(R"({"500901": 1, "500902": 1})"));
    EXPECT_EQ(idsOf(items_->getSortedSkillChipList()), "500902 500901");
}

TEST_F(ItemsAndRewardsTest, ComposingSpendsTheChipsAndARefusalNothing) {
    const UserModel* user = signInAsAdvanced();
    downloadBelongings();
    lua(R"(local items = qm.ItemManager:getInstance()
           log = ""
           items:compositePetChip("101002", function(pet) log = log .. pet:raceId() end)
           items:compositePetChip("101010", function(pet) log = log .. " " .. tostring(pet) end)
           items:compositeSkillChip("500001", function(book, code) log = log .. " " .. book:id() .. " " .. code end)
           items:compositeSkillChip("500101", function(book, code) log = log .. " " .. code end))");
    // A refused download must leave the stacks as they were, which the counts below show as well.
    refuseNext("item/all", 9, "busy");
    items_->downloadItemList({});
    awaitReplies();

    // A refused pet arrives as nil. For skill books the code tells the outcome: 0 with the book,
    // 600 for the refusal.
    EXPECT_EQ(lua<std::string>("return log"), "1002 nil 400001 0 600");
    EXPECT_EQ(user->petBag()->size(), 15);
    // The 30 of 101010 are still there because its composing was refused.
    const std::pair<const char*, int> counts[] = {{"101002", 0}, {"101010", 30}, {"500001", 2}, {"400001", 2}};
    for (const auto& [id, count] : counts) EXPECT_EQ(items_->getItemCount(id), count) << id;
}

TEST_F(ItemsAndRewardsTest, AComposedPetThatCannotBeReadSpendsNothingAndIsNotReported) {
    signInAsAdvanced();
    downloadBelongings();
    // Taken after the download, so that the comparison shows the effect of the composing alone.
    const int chips = items_->getItemCount("101002");
    answerNext("pet/merge", R"({"pet": {"id": "odd", "pid": "4040"}})");
    items_->compositePetChip("101002", [](PetModel*, const std::string&) { ADD_FAILURE(); });
    awaitReplies();
    EXPECT_EQ(items_->getItemCount("101002"), chips);
}

TEST_F(ItemsAndRewardsTest, EachKindOfRewardReachesItsPlace) {
    const UserModel* user = signInAsAdvanced(R"({"user": {"gold": 0, "diamond": 0, "masterPid": 1001}})");
    // The last four entries are dropped: one is too short, one names an unknown item, one has a
    // kind that is not read and one is no array. The kind times 100 plus a detail gives the number
    // checked below, such as 104 for [1, 4, 50].
    const RewardList* list = RewardList::createWithString(R"([[1, 4, 50], [2, 301001, 3], [3, 3, 1.5, 10], [1, 2, 50],
        [6, 1002, 1, 0, {"id": "won", "pid": "1002"}], [6, 1002, 1, 1, {"id": "direct", "pid": "1002"}], [7, 0, 2, 5],
        [12, {"1001": [[2, 301002, 1]], "1002": [[2, 301003, 1]]}], [16, 200011, {"id": "new", "eid": 200011}],
        [1, 4], [2, 399999, 1], [5, 1, 1], "text"])");
    std::vector<int> details;
    for (const BaseReward* reward : list->rewards()) details.push_back(reward->detailRewardType());
    EXPECT_THAT(details, ::testing::ElementsAre(104, 203, 103, 102, 601, 601, 702, 1201, 1601));

    PetModel* target = user->petBag()->getByPosition(1);
    // Kept as a number, since the reward changes the target's stats and the old value could not be
    // read afterwards.
    const double attack = target->property()->attack();
    list->recieveRewards(target);
    EXPECT_EQ(user->getReputation(Reputation::kDiamonds), 50);
    EXPECT_EQ(user->getReputation(Reputation::kGold), 310);
    // The reward of kind 12 is chosen by the trainer's species. "masterPid" is 1001, so 301002 is
    // handed out and 301003 is not.
    EXPECT_EQ(idsOf(items_->getItemsByType(ItemType::Tool)), "301001 301002");
    EXPECT_TRUE(user->petBag()->getPetById("won")->isNew());
    // The two pets differ in the fourth number: with 0 the pet joins the bag as new, with 1 it is
    // left out of it.
    EXPECT_EQ(user->petBag()->getPetById("direct"), nullptr);
    EXPECT_EQ(target->property()->attack(), attack + 5);
    EXPECT_NE(EquipmentCache::getInstance()->getById("new"), nullptr);
}

TEST_F(ItemsAndRewardsTest, RewardsAreReadWithoutAPlayerAndLateOnesReachScripts) {
    RewardList* list = RewardList::createWithString(R"([[6, 1001, 1, 0, {"pid": "4040"}], [3, 3, 1, 1], [12, {}]])");
    // There is no player, no target and a pet of unknown species, and handing out the list must
    // still get through.
    list->recieveRewards();
    const ObjectVector* forScripts = list->getRewardsInObjectVector();
    // The vector was taken before this reward is added and still shows it: 3 + 1 = 4.
    list->addReward(BaseReward::createWithString("[1, 3, 1]"));
    EXPECT_EQ(forScripts->size(), 4);
    EXPECT_TRUE(RewardList::createWithString("not JSON")->rewards().empty());
    EXPECT_EQ(findRow<ToolModel>("303002")->exp(), 50);
}

TEST_F(ItemsAndRewardsTest, EachRewardHasItsTile) {
    struct Case {
        const char* reward;
        const char* tile;
        float smallScale;
    };
    const Case cases[] = {{"[2, 101001, 2]", "qm.JingLingTouXiangPanel", 0.4F},
                          {"[2, 301001, 2]", "qm.WuPinTuBiaoPanel", 0.4F},
                          {"[2, 400001, 2]", "qm.JiNengTuBiaoPanel", 0.4F},
                          {"[2, 500001, 2]", "qm.JiNengTuBiaoPanel", 0.4F},
                          {"[2, 600051, 2]", "tv.Layout", 0.4F},
                          {"[6, 1001, 1]", "qm.JingLingTouXiangPanel", 0.6F},
                          {"[16, 200011]", "qm.ZhuangBeiTuBiaoPanel", 0.6F},
                          {"[1, 3, 2]", "tv.Widget", 1}};
    for (const Case& expected : cases) {
        BaseReward* reward = BaseReward::createWithString(expected.reward);
        // The type name seen from Lua shows that the script receives the real panel and not just a
        // plain node.
        EXPECT_EQ(lua<std::string>("return tv.typeOf((...):getIconNode())", {reward}), expected.tile);
        EXPECT_EQ(reward->getIconNode()->anchorPoint(), Vec2(0.5F, 0.5F)) << expected.reward;
        EXPECT_EQ(reward->getSmallIconNode()->scaleX(), expected.smallScale) << expected.reward;
    }
    EXPECT_FALSE(hasLogged("[Error]")) << log();

    // Holding the reward makes the check meaningful: the tile has to go because nobody uses it,
    // not because its reward went first. A reward therefore must not keep the tile it made, and a
    // caller has to attach or retain it before frames run.
    const Retained<BaseReward> kept = BaseReward::createWithString("[2, 301001, 2]");
    const Weak<Node> tile = kept->getIconNode();
    runFrames();
    EXPECT_FALSE(tile);
}

}  // namespace
}  // namespace Testing
