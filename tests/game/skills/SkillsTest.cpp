/*
 * Covers skills from their table rows to the pets and players that learn them: gaining experience,
 * the conditions for upgrading, filled-in descriptions, skill books and the player's own training
 * levels. Most tests build a pet from JSON and work on the skill in one of its slots, while tea
 * and books are counted in the shared ItemManager. The learning test alone signs in and goes
 * through server requests.
 */
#include "core/tables/DataManager.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/PassiveSkillModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class SkillsTest : public GameTest {
protected:
    // The pet has an active skill in slot 1 and a passive one in slot 2, both at their first
    // level. Its attack values feed the numbers expected in the descriptions.
    static PetModel* petOfLevel(int level) {
        return PetModel::createWithString(formatText(
            R"({"pid": "1001", "level": %d, "att": 100, "speatt": 200, "skill": {"1001001": {"index": 1}, "2001001": {"index": 2}}})",
            level));
    }
};

TEST_F(SkillsTest, ExperienceClimbsSeveralLevelsButNotPastThePet) {
    // The first levels hold 100 and 200 experience. With 550 to add, a level 1 pet stops its skill
    // at 100; a level 2 pet uses 100 to climb and fills the next level with 200; at pet level 9
    // the skill climbs twice and keeps 550 - 100 - 200 = 250.
    const std::tuple<int, const char*, int> cases[] = {{1, "1001001", 100}, {2, "1001002", 200}, {9, "1001003", 250}};
    for (const auto& [petLevel, id, exp] : cases) {
        const PetModel* pet = petOfLevel(petLevel);
        const SkillModel* skill = pet->getSkillByIndex(1)->addExp(550);
        // addExp() may end on another level, so what it returns must be the skill the pet now
        // holds in that slot.
        EXPECT_EQ(skill, pet->getSkillByIndex(1));
        EXPECT_EQ(std::pair(skill->id(), skill->exp()), std::pair(std::string{id}, exp));
    }
    EXPECT_EQ(petOfLevel(9)->getSkillByIndex(2)->addExp(550)->exp(), 100) << "The passive skill has one level";
    EXPECT_EQ(SkillModel::find("1003003")->calcFightingPower(), 20 + 4 * 3);
    // Fighting power is looked up in this setting at each call, so the change shows at once.
    setSetting(10011, "[[10, 2]]");
    EXPECT_EQ(SkillModel::find("1003003")->calcFightingPower(), 0);
}

TEST_F(SkillsTest, UpgradingNeedsEnoughTeaAndAHigherPet) {
    // Four are one too few; with the fifth the upgrade is offered. The last check keeps the five
    // but lowers the pet to level 1, the level of the skill itself, which rules the upgrade out
    // again.
    ItemManager::getInstance()->addItem("303001", 4);
    EXPECT_FALSE(petOfLevel(2)->getFirstSkill()->canUpgrade());
    ItemManager::getInstance()->addItem("303001", 1);
    EXPECT_TRUE(petOfLevel(2)->getFirstSkill()->canUpgrade());
    EXPECT_FALSE(petOfLevel(1)->getFirstSkill()->canUpgrade());
}

TEST_F(SkillsTest, TheLastLevelOfTheTablesTakesNoMoreThanItsTopAndOffersNoUpgrade) {
    // With tea in plenty and a pet of level 50, neither can be the reason when an upgrade is not
    // offered.
    ItemManager::getInstance()->addItem("303004", 99);
    // exp is what the skill starts with, added is what it is given, and kept is what remains on
    // the level it reached.
    struct Case {
        const char* skill;
        int exp;
        int added;
        const char* reached;
        int kept;
        bool canUpgrade;
    };
    // The samples stop at level 5, of 500 experience; their passive skills have one level, of 100.
    for (const Case& last :
         {Case{"1001004", 390, 20, "1001005", 10, false}, Case{"1001004", 0, 2000, "1001005", 500, false},
          Case{"1001005", 490, 550, "1001005", 500, false}, Case{"2001001", 0, 550, "2001001", 100, false},
          Case{"1001003", 0, 20, "1001003", 20, true}}) {
        SCOPED_TRACE(last.skill + std::to_string(last.exp));
        const PetModel* pet = PetModel::createWithString(formatText(
            R"({"pid": "1001", "level": 50, "skill": {"%s": {"index": 1, "exp": %d}}})", last.skill, last.exp));
        // Level 4 holds 400: 390 + 20 climbs and keeps 10, while 0 + 2000 climbs with 1600 over
        // and is cut to the 500 of level 5. Experience beyond the last level is lost.
        const SkillModel* skill = pet->getSkillByIndex(1)->addExp(last.added);
        EXPECT_EQ(skill, pet->getSkillByIndex(1));
        EXPECT_EQ(std::pair(skill->id(), skill->exp()), std::pair(std::string{last.reached}, last.kept));
        EXPECT_EQ(skill->canUpgrade(), last.canUpgrade);
        EXPECT_EQ(skill->isAtLastLevel(), !last.canUpgrade);
    }
}

TEST_F(SkillsTest, ADescriptionFillsOnlyItsRealPlaceholders) {
    // At most the first %.1f of each text is filled; %s, %n and the second %.1f stay as written.
    // Handing the whole text to printf would make them read arguments that were never passed. For
    // type 13 nothing is filled, so even the %% stays doubled.
    const std::pair<int, const char*> cases[] = {{1, "%.1f|453.0% %s %n %.1f"},  {2, "%.1f|433.0% %s %n %.1f"},
                                                 {3, "3.0|450.0% %s %n %.1f"},   {4, "3.0|2.0% %s %n %.1f"},
                                                 {7, "%.1f|1125.0% %s %n %.1f"}, {13, "%.1f|%.1f%% %s %n %.1f"}};
    PetModel* pet = petOfLevel(1);
    for (const auto& [hurtType, expected] : cases) {
        // Skill 1900001 takes its texts from definition 1900000. The row is added anew in each
        // pass, so the skill must be created after it.
        addRows<SkillBaseModel>(R"({"pid": 1900000, "des": "%.1f", "effectdes": "%.1f%% %s %n %.1f", "hurttype": )" +
                                std::to_string(hurtType) + "}");
        const auto texts =
            SkillModel::createWithString(R"({"id": 1900001, "aco": 2, "bco": 3})")->powerDescription(pet);
        EXPECT_EQ(texts[0] + "|" + texts[1], expected) << hurtType;
    }
    EXPECT_EQ(pet->getSkillByIndex(2)->powerDescription(pet)[1], "普攻提升10.0");
    // The clone takes the fight row, leaving the pet's own skill as it was for the property check
    // that follows.
    SkillModel* withNumbers = pet->getSkillByIndex(2)->clone();
    withNumbers->set_fight(SkillFightModel::createWithString(R"({"hurttype": 100})"));
    EXPECT_EQ(withNumbers->powerDescription(pet)[1], "普攻提升10.0");
    EXPECT_EQ(pet->getSkillBuffProperty()->attack(), 10);
}

TEST_F(SkillsTest, ARowWithoutItsDefinitionIsRefusedAndSoIsItsBook) {
    EXPECT_EQ(SkillModel::createWithString(R"({"id": 1900001})"), nullptr);
    // The book's row is complete in itself; it is refused because the skill it teaches cannot be
    // made.
    EXPECT_EQ(SkillBookModel::createWithString(R"({"id": 400900, "skillid": 1900001})"), nullptr);
    EXPECT_TRUE(hasLogged("技能书id：400900，技能id：1900001"));
}

TEST_F(SkillsTest, APetLearnsFromABookOfItsFactionIntoAnOpenSlot) {
    PetModel* pet = signInAsAdvanced()->petBag()->getByPosition(1);
    downloadBelongings();
    const std::pair<int, bool> books[] = {
        {400001, false}, {400002, false}, {400009, true}, {400101, false}, {400102, true}};
    for (const auto& [id, canLearn] : books)
        EXPECT_EQ(pet->canLearnSkillBook(findRow<SkillBookModel>(id)), canLearn) << id;
    EXPECT_TRUE(pet->canLearnSkill());
    EXPECT_FALSE(petOfLevel(24)->canLearnSkill());

    // The three requests go out together and rely on their order: 1009001 has to be learned from
    // the book before it can be raised to 1009002. A single wait then covers them all.
    pet->studySkill("400009", 3, {});
    pet->useItemForSkillUpgrade("1009001", "303002", 2, {});
    pet->forgetSkill("2001001", {});
    awaitReplies();
    EXPECT_EQ(idsOf(pet->skills()), "1001001 1009002");
    EXPECT_EQ(ItemManager::getInstance()->getItemCount("400009"), 1);
}

TEST_F(SkillsTest, ATrainingLevelSumsTheRewardsBeforeIt) {
    // 1010201 pays gold and 1010202 has a reward that property() has no name for, so a sum over
    // these rows has to cope with rewards that are no property.
    addRows<UserSkillLearnModel>(
        R"([{"id": 1010201, "type": 1, "reward": [[1, 3, 5]]}, {"id": 1010202, "reward": [[7, 77, 99, 5]]}])");
    const auto* third = findRow<UserSkillLearnModel>(1010103);
    EXPECT_EQ(third->totalPropertyAdd()->attack(), 10);
    EXPECT_EQ(third->property() + third->propertyChinese(), "PuGong普攻");
    EXPECT_EQ(third->cost(), 30);
    EXPECT_EQ(findRow<UserSkillLearnModel>(1010202)->totalPropertyAdd()->attack(), 60);
    EXPECT_EQ(findRow<UserSkillLearnModel>(1010202)->property(), "");

    // The skills of a type are listed by their first level, one id for each skill, not one for
    // each level.
    EXPECT_EQ(idsOf(third->userSkillsOfThisType()->all<UserSkillModel>()), "1101 1201 1301 1401");
    EXPECT_EQ(findRow<UserSkillModel>(1101)->getActiveCondition(), third);
    // 1104 ends its chain, which is told by a null pointer and not by the skill itself.
    EXPECT_EQ(findRow<UserSkillModel>(1104)->getNextLevelSkill(), nullptr);
}

}  // namespace
}  // namespace Testing
