#pragma once

#include "game/TileTypes.h"
#include "game/player/items/ItemBase.h"

namespace Quillmoor {

class ConditionList;
class FactionModel;
class SkillModel;

/// The item from which a pet learns a skill.
class SkillBookModel : public Record<SkillBookModel, ItemBase> {
public:
    static std::string getModelCacheFileName() { return "skillbook"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& skillId() const { return skillId_; }
    /// Of the pets that may learn it.
    const std::string& faction() const { return faction_; }
    /// Never null in a row of the table.
    SkillModel* skillModel() const { return skillModel_; }
    FactionModel* factionModel() const { return factionModel_; }
    /// Where it can be had; may be null.
    ConditionList* jumpFunction() const { return jumpFunction_; }
    bool isPassiveSkillBook() const { return isPassiveSkillBook_; }

    Node* getIconNode() override { return getIconNode(static_cast<int>(JiNengTuBiaoType::Book)); }
    Node* getIconNode(int type) override;

private:
    std::string skillId_;
    std::string faction_;
    Retained<SkillModel> skillModel_;
    Retained<FactionModel> factionModel_;
    Retained<ConditionList> jumpFunction_;
    bool isPassiveSkillBook_ = false;
};

}  // namespace Quillmoor
