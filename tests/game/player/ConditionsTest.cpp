/*
 * Checks the requirements and costs that are written as number arrays: whether the player meets
 * them, what paying them takes, and which pets can serve as payment. A helper turns one entry into
 * a condition object, and the tests then change the player, the pets or the clock and ask it
 * again. The time rules are tried on their own and through the coffee break, which depends on both
 * the clock and the hour of the last break. Malformed entries must drop out of a list without
 * spoiling it.
 */
#include "engine/scene/Node.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/UserModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/conditions/PetCondition.h"
#include "game/player/conditions/TimeCondition.h"
#include "game/player/items/ItemManager.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class ConditionsTest : public GameTest {
protected:
    template <class T = BasicCondition>
    static T* condition(const std::string& entry) {
        // Wraps the entry into a list of one. An entry the parser skips leaves nothing at index 0,
        // and asking for the wrong type gives null. The caller gets a borrowed pointer, while the
        // list itself is not kept.
        return dynamic_cast<T*>(ConditionList::createWithString("[" + entry + "]")->conditions().at(0).get());
    }
};

TEST_F(ConditionsTest, EachRequirementJudgesThePlayer) {
    signInAsAdvanced(R"({"stage": [1], "login": {"dot": {"5": 2}}})");
    downloadBelongings();
    // Each pair uses one kind of requirement and differs by little, so that limits are tested.
    // Range ends count as inside: 60 to 60 is met and 61 to 99 is not. Owning exactly 20000 is
    // enough, 20001 is too much. An item the player lacks fails even with a count of 0.
    const std::pair<const char*, const char*> metAndUnmet[] = {
        {"[1, 1, 60, 60]", "[1, 1, 61, 99]"},
        {"[1, 2, 3, 3]", "[1, 2, 0, 2]"},
        {"[1, 5, 1001, 1, 50, 3]", "[1, 5, 1001, 1, 50, 4]"},
        {"[1, 5, 9999, 6, 40, 0]", "[1, 5, 9999, 7, 40, 0]"},
        {"[1, 7, 5, 2, 2, 0]", "[1, 7, 6, 1, 9, 0]"},
        {"[1, 8, 1, 1]", "[1, 8, 2, 1]"},
        {"[1, 8, 99, 1]", "[1, 8, 99, 2]"},
        {"[1, 9, 1009, 3]", "[1, 9, 1009, 4]"},
        {"[1, 9, 9999, 13]", "[1, 9, 9999, 14]"},
        {"[1, 10, 999999, 2, 8, 0, 3]", "[1, 10, 200031, 2, 8, 0, 3]"},
        {"[1, 11, 0, 2, 1, 5, 4]", "[1, 11, 0, 3, 1, 5, 4]"},
        {"[1, 19, 1001, 2001000]", "[1, 19, 1009, 2001000]"},
        {"[2, 1, 4, 20000]", "[2, 1, 4, 20001]"},
        {"[2, 2, 301004, 2]", "[2, 2, 301005, 0]"}};
    for (const auto& [met, unmet] : metAndUnmet) {
        EXPECT_TRUE(condition(met)->check()) << met;
        EXPECT_FALSE(condition(unmet)->check()) << unmet;
    }
    // These kinds come out false on the client, so a false here does not prove that the player
    // falls short.
    for (const char* judgedByServer : {"[1, 3, 1]", "[1, 4, 0, 9999]", "[1, 20, 1001]", "[2, 4, 501]"}) {
        EXPECT_FALSE(condition(judgedByServer)->check()) << judgedByServer;
    }
}

TEST_F(ConditionsTest, ABadEntryIsLoggedAndSkipped) {
    // Empty JSON gives no list at all, whereas a list whose entries are bad gives an empty list;
    // callers have to allow for both.
    EXPECT_EQ(ConditionList::createWithJson({}), nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"[[1, 99, 5]]", "Error: invalid condition json"},     {"[[2, 9]]", "Error: invalid function json"},
        {"[[1, 101, 3, 5]]", "Error: invalid condition json"}, {"[5]", "condition格式错误"},
        {"[[1, 1, 10]]", "user condition format error."},      {"[[3, 1, 5]]", ""}};
    for (const auto& [list, line] : cases) {
        // Without this, lines from earlier cases would satisfy a later one. The last case has an
        // empty text, which stands for a kind that is skipped without logging anything.
        clearLog();
        EXPECT_TRUE(ConditionList::createWithString(list)->conditions().empty()) << list;
        EXPECT_TRUE(*line ? hasLogged(line) : log().empty()) << list;
    }
}

TEST_F(ConditionsTest, CostsAreTakenEvenAfterOneHasFailed) {
    const UserModel* user = signInAsAdvanced(R"({"user": {"gold": 100, "exp": 5}})");
    downloadBelongings();
    // Two of item 301004 cannot pay for three, so the result is false and that stack stays whole.
    // The entries after it are still taken: gold goes from 100 to 70. A false result therefore
    // does not mean that nothing was spent.
    EXPECT_FALSE(ConditionList::createWithString("[[2, 1, 13, 0], [2, 2, 301004, 3], [2, 1, 3, 30], [2, 2, 301001, 4]]")
                     ->execute());
    EXPECT_EQ(user->getReputation(Reputation::kGold), 70);
    EXPECT_EQ(ItemManager::getInstance()->getItemCount("301004"), 2);
    EXPECT_EQ(ItemManager::getInstance()->getItemCount("301001"), 36);

    // An experience cost reports success but leaves the 5 points where they are.
    EXPECT_TRUE(condition("[2, 1, 1, 5]")->execute());
    EXPECT_EQ(user->exp()->exp(), 5);

    // Two owned against three needed shows the mask over the icon.
    EXPECT_TRUE(condition("[2, 2, 301004, 3]")->getIconNode()->find("Image_MaskImage")->isVisible());
    EXPECT_EQ(condition("[2, 2, 400001, 1]")->getSmallIconNode(), nullptr);
}

TEST_F(ConditionsTest, OpeningTimes) {
    // It is Thursday the 5th, 10:20:30.
    const std::pair<const char*, bool> cases[] = {{"1, [4, 7]", true},
                                                  {"1, [1, 7]", false},
                                                  {"2, [5]", true},
                                                  {R"(3, ["9:00"])", true},
                                                  {R"(3, ["11:00"])", false},
                                                  {R"(3, ["10:00", "0:00"])", true},
                                                  {R"(3, ["22:00", "10:21"])", true},
                                                  {R"(3, ["22:00", "10:20"])", false},
                                                  {R"(3, ["1:00", "2:00", "10:00"])", false},
                                                  {"4, [1, 2, 1772706030, 1772706030]", true},
                                                  {R"(5, [4], ["10:00", "11:00"])", true},
                                                  {R"(5, [5], ["10:00", "11:00"])", false},
                                                  {"6, [4]", false}};
    for (const auto& [rule, isOpen] : cases)
        EXPECT_EQ(condition(formatText("[1, 6, %s]", rule))->check(), isOpen) << rule;

    EXPECT_EQ(condition<TimeCondition>("[1, 6, 1, [1, 7]]")->toString(), "周一,日开放");
    const TimeCondition* evening = condition<TimeCondition>(R"([1, 6, 3, ["22:05", "0:00"]])");
    EXPECT_EQ(evening->toString(), "每天22:5:00到24:0:00开放");
    // Times are seconds since midnight, and the answer is -1 before the window, 0 inside and 1
    // after it. The end at 0:00 is held as 86400, which still counts as inside.
    EXPECT_EQ(std::tuple(evening->containsTime(0), evening->containsTime(86400), evening->containsTime(86401)),
              std::tuple(-1, 0, 1));
}

TEST_F(ConditionsTest, ALateCoffeeWindowGivesOneBreakFromItsStartThroughMidnightToItsEnd) {
    UserModel* user = signInAsAdvanced();
    setSetting(10041, R"([[1, 6, 3, ["22:00", "2:00"]]])");
    // The start time is 10:20:30, so taking off that much gives the midnight the cases count from.
    const std::time_t midnight = kStartTime - (10 * 3600 + 20 * 60 + 30);
    struct Case {
        int lastBreak;
        std::time_t now;
        bool mayDrink;
    };
    // At 23:30 a last break at 15, 21 or 2 o'clock lies outside the window from 22:00 to 2:00, so
    // a new one is allowed, while 22 and 23 already used it up. At 1:30 the same window is still
    // running, so a break at 23 counts against it. At 3:00 the window is shut.
    const Case cases[] = {{15, midnight + 23 * 3600 + 1800, true},  {21, midnight + 23 * 3600 + 1800, true},
                          {22, midnight + 23 * 3600 + 1800, false}, {23, midnight + 23 * 3600 + 1800, false},
                          {23, midnight + 86400 + 5400, false},     {1, midnight + 86400 + 5400, false},
                          {2, midnight + 23 * 3600 + 1800, true},   {15, midnight + 86400 + 3 * 3600, false}};
    for (const auto& [lastBreak, now, mayDrink] : cases) {
        user->set_coffeeTime(lastBreak);
        time_.setWallTime(std::chrono::seconds{now});
        EXPECT_EQ(user->canDrinkCoffee(), mayDrink) << "last break at " << lastBreak << ":00, now " << now - midnight;
    }

    const TimeCondition* late = condition<TimeCondition>(R"([1, 6, 3, ["22:00", "2:00"]])");
    // Across midnight 23:00 and 1:00 are both inside. At 2:00 sharp and at 15:00 the answer is -1,
    // since the next opening is still to come that day.
    EXPECT_EQ(std::tuple(late->containsTime(23 * 3600), late->containsTime(3600), late->containsTime(2 * 3600),
                         late->containsTime(15 * 3600)),
              std::tuple(0, 0, -1, -1));
}

TEST_F(ConditionsTest, APetCostCountsOnlyFreePetsButListsTheOthersToo) {
    const PetBagModel* bag = signInAsAdvanced()->petBag();
    auto* fodder = condition<PetCondition>("[2, 3, 9998, 1, 0, 2]");
    EXPECT_FALSE(fodder->check());
    EXPECT_EQ(fodder->getSmallIconNode(), nullptr);

    // This cost is measured against a given pet; until one is set the check fails.
    fodder->setParam("pet", bag->getPetById("p1"));
    bag->getPetById("p14")->set_isMineGuard(true);
    bag->getPetById("p12")->set_stair(3);
    // Two pets are needed. p14 guards a mine and does not count, so p12 and p13 just suffice, and
    // sending p13 to work breaks it.
    EXPECT_TRUE(fodder->check());
    // The guard stays in the list but comes last. For a star-up the pet with stars follows the one
    // without; for an evolution it leads.
    EXPECT_EQ(idsOf(fodder->getPetsForAdvance()), "p13 p12 p14");
    EXPECT_EQ(idsOf(fodder->getPetsForEvolution()), "p12 p13 p14");
    bag->getPetById("p13")->set_isAtWork(true);
    EXPECT_FALSE(fodder->check());

    auto* ownKind = condition<PetCondition>("[2, 3, 9999, 1, 0, 1]");
    ownKind->setParam("pet", bag->getPetById("p14"));
    // The pet that is to be improved is not offered as its own payment, while p13 is listed
    // although it is at work.
    EXPECT_EQ(idsOf(ownKind->getCandidates()), "p13 p12");
}

}  // namespace
}  // namespace Testing
