#pragma once

#include "core/records/BasicModel.h"
#include "game/pets/PropertyModel.h"

namespace Quillmoor {

class AppearModel;
class CharacterModel;
class ConditionList;
class EquipmentModel;
class FactionModel;
class NetworkResponse;
class ObjectMap;
class PetAdvanceModel;
class PetAttributeModel;
class PetTrainStatModel;
class RaceModel;
class RequestParams;
class SkillBookModel;
class SkillModel;
class ToolModel;

/// One pet: the player's, an opponent's, a monster or a preview. Replies re-read it in place, so whoever holds it
/// sees the change. A pet that was read successfully always has a species, its two stat blocks and a skill map.
class PetModel : public Record<PetModel> {
public:
    /// `pet` is null when the request failed.
    using MessageCallback = std::function<void(PetModel* pet, const std::string& message)>;
    using CodeCallback = std::function<void(PetModel* pet, int code, const std::string& message)>;
    /// `newSkillId` is empty unless the skill gained a level.
    using SkillExpCallback =
        std::function<void(PetModel* pet, int code, const std::string& message, const std::string& newSkillId)>;
    using RaceIdChain = std::vector<std::string>;

    static constexpr int kMaxStair = 7;
    static constexpr int kSkillSlots = 4;

    bool initWithJson(const Json::Value& value) override { return updateWithJson(value); }
    /// False, with the pet untouched, when the species is unknown.
    bool updateWithJson(const Json::Value& value);
    /// Does nothing when the text is not JSON.
    void updateWithString(const std::string& text) { initWithString(text); }

    // The record

    const std::string& raceId() const { return raceId_; }
    RaceModel* race() const { return race_; }
    PropertyModel* baseProperty() const { return baseProperty_; }
    /// The stats as the server computed them, without equipment and training.
    PropertyModel* property() const { return property_; }
    void set_property(PropertyModel* property) { property_ = property; }
    int level() const { return level_; }
    /// The number of stars.
    int stair() const { return stair_; }
    void set_stair(int stair) { stair_ = stair; }
    int exp() const { return exp_; }
    void set_exp(int exp) { exp_ = exp; }
    int maxExp() const { return maxExp_; }
    /// 1 to 6 in the lineup, else 0.
    virtual int position() const { return position_; }
    virtual void set_position(int position) { position_ = position; }
    /// For screens, while they arrange a lineup.
    int tmpPosition() const { return tmpPosition_; }
    void set_tmpPosition(int position) { tmpPosition_ = position; }
    int gender() const { return gender_; }
    /// The id of the pet's nature.
    int character() const { return character_; }
    int faction() const { return faction_; }

    // Each of these rows may be missing.
    CharacterModel* characterModel() const { return characterModel_; }
    FactionModel* factionModel() const { return factionModel_; }
    AppearModel* appearModel() const { return appearModel_; }
    /// What the next star costs; null at the last star.
    PetAdvanceModel* petAdvanceModel() const { return petAdvanceModel_; }

    /// In the order of the six stats.
    const RetainedVector<PetTrainStatModel>& train() const { return train_; }
    /// The talents of the species.
    const RetainedVector<PetAttributeModel>& petAttributeModels() const { return petAttributeModels_; }
    bool isMonster() const { return isMonster_; }
    const std::vector<std::string>& monsterBuffs() const { return monsterBuffs_; }

    bool isNew() const { return isNew_; }
    void set_isNew(bool isNew) { isNew_ = isNew; }
    bool isMineGuard() const { return isMineGuard_; }
    void set_isMineGuard(bool isGuard) { isMineGuard_ = isGuard; }
    bool isArenaGuard() const { return isArenaGuard_; }
    void set_isArenaGuard(bool isGuard) { isArenaGuard_ = isGuard; }
    bool isAtWork() const { return isAtWork_; }
    void set_isAtWork(bool isAtWork) { isAtWork_ = isAtWork; }

    // Skills

    /// By slot, 1 to 4.
    ObjectMap* skillMap() const { return skillMap_; }
    /// The same skills in the order of their slots.
    RetainedVector<SkillModel> skills() const;
    SkillModel* getSkillByIndex(int index) const;
    SkillModel* getSkillById(const std::string& id) const;
    SkillModel* getFirstSkill() const;
    bool hasSkillPid(const std::string& pid) const;
    /// Whether a passive skill of the pet counts as the same skill.
    bool hasSameSkill(const std::string& pid) const;
    bool containsSkill(const std::string& name) const;

    // What the player can do with the pet now (PetModelAbilities.cpp)

    bool canUpgrade() const;
    /// The experience items that the level-up screen offers.
    RetainedVector<ToolModel> getUpgradeCondition() const;
    bool canAdvance() const;
    bool canEvolution();
    ConditionList* getEvolutionCondition() const;
    bool canDecomposition() const;
    bool canLearnSkillBook(SkillBookModel* book) const;
    bool canLearnSkill() const;
    bool canSkillUpgrade() const;
    /// Equipment belongs to the lineup position, not to the pet.
    RetainedVector<EquipmentModel> getEquipments() const;
    bool canEquipmentUpgrade() const;
    bool canEquipmentAdvance() const;
    bool canEquipmentChange() const;

    // Stats (PetModelStats.cpp). Each block is a new one.

    /// The stats that the server would give such a pet. No nature counts as 100 %; null without a base or a species.
    static PropertyModel* calculateProperty(PropertyModel* base, RaceModel* race, int level, int stair,
                                            CharacterModel* character);
    /// With equipment, the trainer's bonuses and training. For a monster this is `property()` itself.
    PropertyModel* getFinalProperty() const;
    /// The same, but a copy for a monster too.
    PropertyModel* getFinalPropertyForFight() const;
    PropertyModel* getExtraProperty() const;
    PropertyModel* getEquipmentsTotalProperty() const;
    /// What the fully unlocked talents add. It is no part of the final stats.
    PropertyModel* getPetAttributeProperty() const;
    /// What the passive skills add. It is no part of the final stats.
    PropertyModel* getSkillBuffProperty() const;
    int calcFightingPower() const;
    int getFinalFightingPower() const { return calcFightingPower(); }
    int getCurrentHp() const;

    void addProperty(PropertyField field, int amount);
    void addBaseProperty(PropertyField field, int amount);
    /// True when the pet gained a level. It never passes the player's level.
    bool addExp(int amount);

    // Previews (PetModelPreviews.cpp): separate pets that the server knows nothing of.

    /// This pet as it would be; it shares the skills and the base stats. Null for an unknown species.
    PetModel* generateNewPetModel(int stair, int level, const std::string& raceId) const;
    PetModel* getNextLevelPet();
    PetModel* getNextStairPet();
    PetModel* getPreviousLevelPet() const;
    PetModel* getPreviousStairPet() const;
    /// What `getNextLevelPet` and `getNextStairPet` last gave.
    PetModel* nextLevelPet() const { return nextLevelPet_; }
    PetModel* nextStairPet() const { return nextStairPet_; }

    PetModel* getEvolutionPetByRaceId(const std::string& raceId);
    /// Appends a preview for each species that this one evolves into.
    void nextEvolutionPets(RetainedVector<PetModel>& pets);
    /// Every way in which the chain goes on to a last form; later branches come first.
    static std::vector<RaceIdChain> getEvolutionNext(const RaceIdChain& chain);
    /// Every chain from a first form to a last form that passes through this pet's species.
    std::vector<RetainedVector<RaceModel>> getEvolutionChain() const;

    // Requests (PetModelRequests.cpp). A callback may be empty.

    void upgrade(MessageCallback done);
    /// `selectedId` names the pets to be spent.
    void advance(const std::string& selectedId, MessageCallback done);
    void evolution(const std::string& selectedId, const std::string& targetRaceId, MessageCallback done);
    // These two leave it to the caller to take the items out of the bag.
    void useItemForPetUpgrade(const std::string& itemId, int count, CodeCallback done);
    void useItemForSkillUpgrade(const std::string& skillId, const std::string& itemId, int count,
                                SkillExpCallback done);
    void forgetSkill(const std::string& skillId, CodeCallback done);
    /// An index that is no slot sends nothing and never calls back.
    void studySkill(const std::string& bookId, int index, CodeCallback done);
    void dress(const std::string& equipmentId, CodeCallback done);
    void takeoff(const std::string& equipmentId, CodeCallback done);

protected:
    /// Becomes a copy of the pet that shares its stats and its skills, and has none of its previews.
    void copyRecordOf(const PetModel& pet);

private:
    /// `updated` is null when the reply has no pet that can be read.
    using UpdateCallback = std::function<void(PetModel* updated, const NetworkResponse& reply)>;

    static constexpr int kFullHp = -1;

    void readNumbers(JsonView record);
    void readStats(JsonView record);
    void readSkills(JsonView skillsById);
    void readTraining(JsonView training);
    void readMonster(JsonView record);
    void setFaction(int faction);
    PetAdvanceModel* findAdvanceRow() const;
    void takeAdvanceRow();
    /// Puts a copy of the row, owned by this pet, into the map.
    void learn(ObjectMap& skills, const SkillModel& row, int exp, int index);
    /// The first in the order of the slots.
    SkillModel* findSkill(const std::function<bool(SkillModel&)>& matches) const;
    bool hasFreeSkillSlot() const;
    PetModel* previewAs(RaceModel& race, int stair, int level, PropertyModel* base) const;

    void operation(RequestParams params, MessageCallback done, const std::string& path);
    void requestUpdate(const std::string& path, RequestParams params, UpdateCallback done);
    void requestEquipmentChange(const std::string& path, const std::string& equipmentId, CodeCallback done);

    std::string raceId_;
    Retained<RaceModel> race_;
    Retained<PropertyModel> baseProperty_;
    Retained<PropertyModel> property_;
    Retained<ObjectMap> skillMap_;
    Retained<CharacterModel> characterModel_;
    Retained<FactionModel> factionModel_;
    Retained<AppearModel> appearModel_;
    Retained<PetAdvanceModel> petAdvanceModel_;
    Retained<PetModel> nextLevelPet_;
    Retained<PetModel> nextStairPet_;
    RetainedVector<PetTrainStatModel> train_;
    RetainedVector<PetAttributeModel> petAttributeModels_;
    std::vector<std::string> monsterBuffs_;
    int level_ = 0;
    int stair_ = 0;
    int exp_ = 0;
    int maxExp_ = 0;
    int position_ = 0;
    int tmpPosition_ = 0;
    int gender_ = 0;
    int character_ = 0;
    int faction_ = 0;
    int currentHp_ = kFullHp;
    bool isNew_ = false;
    bool isMineGuard_ = false;
    bool isArenaGuard_ = false;
    bool isAtWork_ = false;
    bool isMonster_ = false;
};

}  // namespace Quillmoor
