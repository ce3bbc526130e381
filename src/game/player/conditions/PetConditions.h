#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

class SkillModel;

/// The player has enough grown pets of a species, or of any. Despite its name, `maxStair` is a lower bound.
class PetLevelCondition : public Record<PetLevelCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& raceId() const { return raceId_; }
    int minPetCount() const { return minPetCount_; }
    int minLevel() const { return minLevel_; }
    int maxStair() const { return maxStair_; }

    bool check() override { return getTotalCount() >= minPetCount_; }
    int getCount() const override { return minLevel_; }
    int getTotalCount() const override;

    std::string getName() const;
    int getQuality() const override;
    using BasicCondition::getIconNode;
    Node* getIconNode() override;

private:
    std::string raceId_;
    int minPetCount_ = 0;
    int minLevel_ = 0;
    int maxStair_ = 0;
};

/// The player has enough pets of a species, or of any besides the first pet.
class EvolutionedPetCondition : public Record<EvolutionedPetCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& raceId() const { return raceId_; }
    int minCount() const { return minCount_; }

    bool check() override { return getTotalCount() >= minCount_; }
    int getCount() const override { return minCount_; }
    int getTotalCount() const override;

private:
    std::string raceId_;
    int minCount_ = 0;
};

/// The player's pets know enough good skills of a faction.
class PetSkillCondition : public Record<PetSkillCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& pid() const { return pid_; }
    int minCount() const { return minCount_; }
    int minLevel() const { return minLevel_; }
    const std::string& factionId() const { return factionId_; }
    int minQuality() const { return minQuality_; }

    bool check() override { return getTotalCount() >= minCount_; }
    int getCount() const override { return minCount_; }
    int getTotalCount() const override;

private:
    std::string pid_;
    int minCount_ = 0;
    int minLevel_ = 0;
    std::string factionId_;
    int minQuality_ = 0;
};

/// A pet of a species knows a skill, at any level.
class LearnSkillCondition : public Record<LearnSkillCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& raceId() const { return raceId_; }
    const std::string& skillPid() const { return skillPid_; }
    /// Its first level; may be null.
    SkillModel* skill() const { return skill_; }

    bool check() override;

    std::string getName() const;
    int getQuality() const override;
    using BasicCondition::getIconNode;
    Node* getIconNode() override;

private:
    std::string raceId_;
    std::string skillPid_;
    Retained<SkillModel> skill_;
};

/// The player has ever owned a species. Only the server can tell.
class OwnPetCondition : public Record<OwnPetCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& raceId() const { return raceId_; }

    std::string getName() const;
    int getQuality() const override;
    using BasicCondition::getIconNode;
    Node* getIconNode() override;

private:
    std::string raceId_;
};

}  // namespace Quillmoor
