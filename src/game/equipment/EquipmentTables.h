#pragma once

#include "game/pets/PropertyModel.h"

namespace Quillmoor {

class ConditionList;

/// What a level adds, in hundredths; the row's id is the quality.
class EquipmentGrowByQuality : public Record<EquipmentGrowByQuality> {
public:
    static std::string getModelCacheFileName() { return "equipgrow"; }

    bool initWithJson(const Json::Value& value) override;

    int quality() const { return quality_; }
    PropertyModel* addProperty() const { return addProperty_; }

private:
    int quality_ = 0;
    Retained<PropertyModel> addProperty_;
};

/// The price of a stair; the row's id is the quality in hundreds plus the stair to be reached.
class EquipmentStarModel : public Record<EquipmentStarModel> {
public:
    static std::string getModelCacheFileName() { return "equipstar"; }

    bool initWithJson(const Json::Value& value) override;

    int star() const { return star_; }
    int quality() const { return quality_; }
    /// May be null.
    ConditionList* costCondition() const { return costCondition_; }

private:
    int star_ = 0;
    int quality_ = 0;
    Retained<ConditionList> costCondition_;
};

/// The price of leaving a level; the row's id is the level.
class EquipmentUpgradeCost : public Record<EquipmentUpgradeCost> {
public:
    static std::string getModelCacheFileName() { return "equipintensify"; }

    bool initWithJson(const Json::Value& value) override;

    int level() const { return level_; }
    /// May be null.
    ConditionList* costCondition() const { return costCondition_; }
    /// In gold.
    int cost() const { return cost_; }

private:
    int level_ = 0;
    Retained<ConditionList> costCondition_;
    int cost_ = 0;
};

/// The most that refining can give; the row's id is the stair plus 1.
class EquipmentForge : public Record<EquipmentForge> {
public:
    static std::string getModelCacheFileName() { return "equipextract"; }

    bool initWithJson(const Json::Value& value) override;

    int stair() const { return stair_; }
    PropertyModel* maxProperty() const { return maxProperty_; }

private:
    int stair_ = 0;
    Retained<PropertyModel> maxProperty_;
};

/// The price of refining; the row's id is the type of refining.
class EquipmentForgeCost : public Record<EquipmentForgeCost> {
public:
    static std::string getModelCacheFileName() { return "equipextractcost"; }

    bool initWithJson(const Json::Value& value) override;

    /// May be null.
    ConditionList* cost() const { return cost_; }

private:
    Retained<ConditionList> cost_;
};

/// A bonus that rebuilding can put on a piece.
class EquipmentRebuildModel : public Record<EquipmentRebuildModel> {
public:
    static std::string getModelCacheFileName() { return "equiprebuild"; }

    bool initWithJson(const Json::Value& value) override;

    int type() const { return type_; }
    int quality() const { return quality_; }
    int levelLock() const { return levelLock_; }
    const std::string& des() const { return des_; }
    /// A name, not a path.
    const std::string& icon() const { return icon_; }
    PropertyField attribute() const { return attribute_; }
    /// The first is 1 for a plain amount and 2 for a percentage.
    const std::vector<int>& rebuildfun() const { return rebuildfun_; }
    const std::vector<int>& part() const { return part_; }

private:
    int type_ = 0;
    int quality_ = 0;
    int levelLock_ = 0;
    std::string des_;
    std::string icon_;
    PropertyField attribute_{};
    std::vector<int> rebuildfun_;
    std::vector<int> part_;
};

/// The name of an attribute, for scripts.
class EquipmentAttributeModel : public Record<EquipmentAttributeModel> {
public:
    static std::string getModelCacheFileName() { return "attribute"; }
};

}  // namespace Quillmoor
