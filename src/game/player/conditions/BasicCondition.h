#pragma once

#include "core/records/BasicModel.h"

namespace Tavin {
class Node;
}

namespace Quillmoor {

/// The first two numbers of a condition's array: the category in hundreds (1 requirement, 2 cost) plus the kind.
enum class ConditionType {
    None = 0,
    UserLevel = 101,
    VipLevel = 102,
    TaskAccomplish = 103,
    ArenaScore = 104,
    PetLevel = 105,
    Time = 106,
    Dot = 107,
    ProvincePass = 108,
    EvolutionedPet = 109,
    Equipment = 110,
    PetSkill = 111,
    Guide = 112,
    LearnSkill = 119,
    OwnPet = 120,
    NoviceMission = 123,
    Reputation = 201,
    Item = 202,
    Pet = 203,
    Jump = 204,
};

/// One requirement or cost. It is checked before a request is sent, and executed once the server has accepted it.
class BasicCondition : public Record<BasicCondition> {
public:
    static constexpr int kKindsPerCategory = 100;

    static ConditionType typeOf(JsonView entry);

    bool initWithJson(const Json::Value& value) override;

    /// The category.
    int type() const { return type_; }
    ConditionType conditionType() const { return conditionType_; }
    virtual int detailConditionType() const { return 0; }
    std::string description() const { return {}; }

    /// False for what only the server can judge.
    virtual bool check() { return false; }
    /// Takes the cost from what the device knows of the player.
    virtual bool execute() { return true; }

    /// How much is asked for.
    virtual int getCount() const { return 0; }
    /// How much the player has.
    virtual int getTotalCount() const { return 0; }
    virtual int getQuality() const { return 0; }
    virtual std::string getIcon() const { return {}; }

    // Null when the condition has no picture.
    virtual Node* getIconNode() { return nullptr; }
    virtual Node* getIconNode(int /*tileType*/) { return nullptr; }
    virtual Node* getSmallIconNode() { return nullptr; }

    virtual void setParam(const std::string& key, Object* object);
    virtual void setParam(const std::string& key, const std::string& text);

protected:
    /// Reads the code of an array of exactly that size. Any other is logged with the pattern and refused.
    bool initWithSize(const Json::Value& value, int size, const char* pattern);
    static bool refuse(const Json::Value& value, const char* pattern);

private:
    int type_ = 0;
    ConditionType conditionType_ = ConditionType::None;
};

}  // namespace Quillmoor
