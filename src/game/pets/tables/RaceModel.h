#pragma once

#include "game/pets/tables/RaceLook.h"

namespace Quillmoor {

class ConditionList;
class ObjectVector;
class PassiveSkillModel;
class PetAttributeModel;
class PropertyModel;

/// A species. Its names, pictures, quality and faction are in `RaceLook`.
class RaceModel : public Record<RaceModel, RaceLook> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// A line on how the species fights.
    const std::string& feature() const { return feature_; }
    const std::vector<int>& skills() const { return skills_; }
    /// The rows of those skills.
    ObjectVector* skillsVector() const { return skillsVector_; }
    /// May be null.
    PassiveSkillModel* passiveSkill() const { return passiveSkill_; }
    /// Element k is the pet level that opens skill slot k + 2.
    const std::vector<int>& skilllock() const { return skilllock_; }
    /// The talents, in the order of their id texts.
    RetainedVector<PetAttributeModel> getPetAttributeModels() const;

    /// The base stats.
    PropertyModel* basePropertyLower() const { return basePropertyLower_; }
    /// The table has no upper bound.
    PropertyModel* basePropertyUpper() const { return nullptr; }
    /// What each level adds.
    PropertyModel* levelProperty() const { return levelProperty_; }
    /// The gain per level in percent of the six-axis chart's full scale; 0 on an axis that has no scale.
    PropertyModel* getHexagonProperty() const;
    int growth() const { return growth_; }

    const std::vector<std::string>& evolutionNext() const { return evolutionNext_; }
    ObjectVector* getEvolutionNextInObjectVector() const;
    /// Empty for a first form.
    const std::string& evolutionPrev() const { return evolutionPrev_; }
    /// What it takes to evolve into this species; null when nothing.
    ConditionList* evolutionCondition() const { return evolutionCondition_; }
    /// The species whose pets are spent on this one's stars.
    const std::string& advancePetCost() const { return advancePetCost_; }

    /// In percent.
    int attackMoveRatio() const { return attackMoveRatio_; }
    const std::string& attackEffect() const { return attackEffect_; }
    double effectScale() const { return effectScale_; }
    // Which frame of which animation shows the bust, and how it is placed.
    int bustAnimationType() const { return bustAnimationType_; }
    int bustIndex() const { return bustIndex_; }
    double bustScale() const { return bustScale_; }
    Vec2 bustOffset() const { return bustOffset_; }
    int show() const { return show_; }
    /// The place in the handbook.
    int sort() const { return sort_; }

private:
    void readSkills(JsonView row);
    void readEvolution(JsonView row);
    void readStaging(JsonView row);

    std::string feature_;
    std::vector<int> skills_;
    Retained<ObjectVector> skillsVector_;
    Retained<PassiveSkillModel> passiveSkill_;
    std::vector<int> skilllock_;
    Retained<PropertyModel> basePropertyLower_;
    Retained<PropertyModel> levelProperty_;
    int growth_ = 0;
    std::vector<std::string> evolutionNext_;
    std::string evolutionPrev_;
    Retained<ConditionList> evolutionCondition_;
    std::string advancePetCost_;
    int attackMoveRatio_ = 0;
    std::string attackEffect_;
    double effectScale_ = 0;
    int bustAnimationType_ = 0;
    int bustIndex_ = 0;
    double bustScale_ = 0;
    Vec2 bustOffset_;
    int show_ = 0;
    int sort_ = 0;
};

}  // namespace Quillmoor
