#pragma once

#include <deque>

#include "core/containers/ObjectVector.h"
#include "engine/base/Chance.h"
#include "game/battle/BuffModel.h"
#include "game/battle/Fight.h"
#include "game/battle/FightConfigModel.h"
#include "game/battle/FightPetModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/records/FightRecords.h"
#include "support/GameTest.h"

namespace Testing {

/// Battles in round numbers. A plain pet has 1000 hp, and both its normal attack and a skill of strength 1 take 100
/// from another. Faction 1 is neutral; faction 2 hits it with 1.5.
class BattleTest : public GameTest {
protected:
    // Draws, by what they mean to a plain pet.
    static constexpr int kHits = 0;
    static constexpr int kCritical = 10;
    static constexpr int kOrdinary = 11;
    static constexpr int kNoSpread = 1 << 30;

    struct BuffRow {
        BuffType type{};
        double a = 0;
        double b = 0;
        int field = 0;
        int minHp = 0;
        int maxHp = 100;
    };

    BattleTest();
    ~BattleTest() override;

    /// The next draws. The test fails when the rules draw more or fewer.
    void expectDraws(const std::vector<int>& draws);
    /// Every attack hits, none is critical, none is spread, and every chance above 24 succeeds.
    static void drawAverages();

    // Each adds rows and answers the id. `changes` are members of a JSON object, without the braces.

    /// The one category of its visual is the number of its type.
    std::string defineBuff(const BuffRow& row);
    /// Ready from the start, and aimed at every enemy.
    std::string defineSkill(const std::string& changes = "");
    std::string definePassive(const std::string& buffs);
    /// Takes 100 from every enemy.
    std::string defineTrainerSkill(const std::string& changes = "");

    BuffModel* give(FightPetModel* pet, const BuffRow& row, int rounds = 9);

    static Json::Value recordOf(const std::string& id, const std::string& changes = "");
    static FightPetModel* pet(const std::string& id, const std::string& changes = "");
    /// As changes for `pet`.
    static std::string knowing(const std::vector<std::string>& skillIds);
    static FightPetRegiment* side(const FightPets& pets);
    static FightConfigModel* configOf(FightPetRegiment* attacker, FightPetRegiment* defender);
    static Fight* fightOf(const FightPets& attackers, const FightPets& defenders);

    static Json::Value jsonOf(const FightRecordBase* record);
    /// As in "enter a, hit a>b, dead b, result 1".
    static std::string storyOf(const FightRecords& records);
    /// Steps until one of that kind has been made.
    static FightStep stepTo(Fight* fight, FightStep::Kind kind);
    static void playOut(Fight* fight);

private:
    std::deque<int> draws_;
    int lastFamily_ = 100;
};

}  // namespace Testing
