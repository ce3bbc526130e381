/*
 * Checks how lineups are read, stored, sent to the server and turned into a side for battle. The
 * fixture signs a user in first, because lineups refer to pets and skills by id and the default
 * lineup also changes that user's bag. The store is a single shared object, filled by login data
 * or a download and then changed by uploads, finished edits and skill updates. Server replies
 * arrive when awaitReplies runs, so checks before and after it see different states.
 */
#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/lineups/EmbattleManager.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/skills/UserSkillModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class LineupStoreTest : public GameTest {
protected:
    LineupStoreTest() { signInAsAdvanced(); }

    static EmbattleManager* store() { return EmbattleManager::getInstance(); }

    /// The pets by position, as "0:p1 4:p5".
    static std::string petsOf(const EmbattleModel* lineup) {
        std::string text;
        // The map is keyed by the position as text. Walking the positions in order keeps the
        // result independent of the map's own order and leaves out gaps.
        for (int position = 0; position < EmbattleModel::kPositions; ++position) {
            if (const auto* pet = lineup->petMap()->objectAt<PetModel>(std::to_string(position))) {
                text += (text.empty() ? "" : " ") + std::to_string(position) + ":" + pet->id();
            }
        }
        return text;
    }

    static std::string skillsOf(const EmbattleModel* lineup) { return idsOf(lineup->skills()->all<UserSkillModel>()); }

    /// The bag's positions 1 to 6, "-" for an empty one.
    static std::string bagLineup() {
        std::string text;
        // The bag counts its positions from 1, while a lineup counts from 0.
        for (int position = 1; position <= PetBagModel::kLineupSize; ++position) {
            const PetModel* pet = currentPetBag()->getByPosition(position);
            text += (text.empty() ? "" : " ") + (pet ? pet->id() : std::string{"-"});
        }
        return text;
    }
};

TEST_F(LineupStoreTest, ARecordKeepsThePositionsOfThePetsAndSkillsThatExist) {
    // Unknown ids vanish without moving the others: "gone" leaves position 2 empty and p5 stays on
    // 4. A numeric id is read as text.
    const EmbattleModel* lineup = EmbattleModel::createWithString(
        R"({"id": 7, "type": "war", "pids": [null, "p2", "gone", null, "p5", null], "masterSkill": [1101, 999, 2101]})");
    EXPECT_EQ(lineup->id(), "7");
    EXPECT_EQ(lineup->type(), "war");
    EXPECT_EQ(petsOf(lineup), "1:p2 4:p5");
    EXPECT_EQ(skillsOf(lineup), "1101 2101");

    const EmbattleModel* copy = EmbattleModel::clone(lineup, EmbattleType::Arena, "1");
    EXPECT_EQ(copy->type(), "arena");
    EXPECT_EQ(petsOf(copy), "1:p2 4:p5");
    EXPECT_EQ(skillsOf(copy), "1101 2101");

    // Types 2 and 9 have no name and give an empty text.
    const struct {
        int type;
        const char* text;
    } kinds[] = {{1, "default"}, {2, ""}, {3, "nest"}, {4, "arena"}, {5, "war"}, {9, ""}};
    for (const auto& [type, text] : kinds) {
        EXPECT_EQ(EmbattleModel::embattleTypeToString(static_cast<EmbattleType>(type)), text) << type;
    }
}

TEST_F(LineupStoreTest, TheLoginFillsTheStoreAndADownloadReplacesIt) {
    // The war lineup sits under the key "a" but is found by its own id "1", so the outer key
    // doesn't matter.
    store()->updateEmbattleInfo(json(R"({"default": {"1": {"id": "1", "type": "default", "pids": ["p3"]}},
                                         "war": {"a": {"id": "1", "type": "war", "pids": [null, "p1"]}}})"));
    ASSERT_TRUE(store()->isReady());
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::Default, "1")), "0:p3");
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::War, "1")), "1:p1");
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Arena, "2"), nullptr);

    lua("qm.EmbattleManager:getInstance():downloadAll(function(ok) answered = ok end)");
    awaitReplies();
    EXPECT_TRUE(lua<bool>("return answered"));
    EXPECT_EQ(petsOf(store()->getEmbattleInfo(EmbattleType::Default, "1")), "0:p1 1:p2 2:p3 3:p4 4:p5 5:p6");
    // The download has no such lineup, and the one from the login is not kept beside the new ones.
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::War, "1"), nullptr);

    refuseNext("formation/all", 5, "busy");
    // The marker is set first because a refused download doesn't call back at all. The lineups
    // already in the store stay.
    lua("answered = 'never'; qm.EmbattleManager:getInstance():downloadAll(function() answered = 'called' end)");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return answered"), "never");
    EXPECT_NE(store()->getEmbattleInfo(EmbattleType::Default, "1"), nullptr);
}

TEST_F(LineupStoreTest, SavingTheDefaultLineupPutsItInTheBagAndSendsNoneForGaps) {
    EmbattleModel* lineup = EmbattleModel::createWithString(
        R"({"id": "1", "type": "default", "pids": ["p4", null, "p2"], "masterSkill": [1101, 1201, 2101, 3101]})");
    // The lineup was built while p2 was still in the bag. Removing the pet afterwards turns its
    // place into a gap, both in the bag and in what is sent.
    currentPetBag()->removePet("p2");
    int code = -1;
    store()->uploadEmbattleInfo(lineup, [&code](EmbattleModel*, int reply, const std::string&) { code = reply; });
    // Before the reply: the other screens read the bag.
    EXPECT_EQ(bagLineup(), "p4 - - - - -");
    // Position 0 means outside the lineup; p1 had to leave because the new lineup doesn't name it.
    EXPECT_EQ(currentPetBag()->getPetById("p1")->position(), 0);
    awaitReplies();
    EXPECT_EQ(code, 0);

    const Sandbox::Request upload = sent("formation/set");
    // All six places are sent, with "NONE" for the empty ones. The texts are compared whole, so
    // the spaces here and the line break after the skills count too.
    EXPECT_EQ(upload.parameter("pids"), R"([ "p4", "NONE", "NONE", "NONE", "NONE", "NONE" ])");
    EXPECT_EQ(upload.parameter("sids"), "[ 1101, 1201, 2101 ]\n");
    EXPECT_EQ(upload.parameter("type"), "default");

    EmbattleModel* arena = EmbattleModel::createWithString(R"({"id": "1", "type": "arena", "pids": ["p5"]})");
    // An arena lineup leaves the bag alone, and the upload works without a callback.
    store()->uploadEmbattleInfo(arena, {});
    awaitReplies();
    EXPECT_EQ(bagLineup(), "p4 - - - - -");

    // A script is handed the server's echo with the reply's code.
    lua(R"(qm.EmbattleManager:getInstance():uploadEmbattleInfo(qm.EmbattleModel:create(5, "1"),
           function(echo, code, message) echoed, answer = echo:type(), code end))");
    awaitReplies();
    EXPECT_EQ(lua<std::string>("return echoed"), "war");
    EXPECT_EQ(lua<int>("return answer"), 0);
}

TEST_F(LineupStoreTest, AFinishedLineupReplacesItsKindAndASkillLevelReachesEveryLineup) {
    store()->updateEmbattleInfo(json(R"({"default": {"1": {"id": "1", "type": "default", "masterSkill": [1101, 2101]}},
                                         "arena": {"1": {"id": "1", "type": "arena", "masterSkill": [2101, 1101]}}})"));
    Retained<EmbattleModel> edited{
        EmbattleModel::createWithString(R"({"id": "1", "type": "default", "pids": ["p6"]})")};
    store()->EmbattleFinished(edited);
    // The store now holds the very object that was edited, not a copy of it.
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Default, "1"), edited.get());
    store()->EmbattleFinished(EmbattleModel::createWithString(R"({"id": "9", "type": "default"})"));
    // A finished lineup replaces one that is already stored under its type and id; an unknown id
    // is not added.
    EXPECT_EQ(store()->getEmbattleInfo(EmbattleType::Default, "9"), nullptr);

    store()->onSkillUpdate("1101", "1102");
    // A new id that matches no skill leaves the old one in place. The replaced skill keeps its
    // spot in the order, so 1102 stays second.
    store()->onSkillUpdate("2101", "no such skill");
    EXPECT_EQ(skillsOf(store()->getEmbattleInfo(EmbattleType::Arena, "1")), "2101 1102");
}

TEST_F(LineupStoreTest, ALineupBecomesASideWithItsOwnCopiesOfTheSkills) {
    const EmbattleModel* lineup = EmbattleModel::createWithString(
        R"({"id": "1", "type": "default", "pids": [null, "p2", "p1"], "masterSkill": [1101]})");
    const FightPetRegiment* side = FightPetRegiment::createWithEmbattleInfo(lineup);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->petMap().size(), 2);
    ASSERT_EQ(side->userSkills()->size(), 1);
    // The side has its own skill objects, so what a battle does to them doesn't reach the stored
    // lineup.
    EXPECT_NE(side->userSkills()->at(0), lineup->skills()->at(0));
    EXPECT_EQ(FightPetRegiment::createWithEmbattleInfo(nullptr), nullptr);
}

}  // namespace
}  // namespace Testing
