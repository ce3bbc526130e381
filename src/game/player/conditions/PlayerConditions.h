#pragma once

#include "game/player/conditions/BasicCondition.h"

namespace Quillmoor {

/// The player's level lies in a range.
class UserLevelCondition : public Record<UserLevelCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int minLevel() const { return minLevel_; }
    int maxLevel() const { return maxLevel_; }

    bool check() override;
    int getCount() const override { return minLevel_; }

private:
    int minLevel_ = 0;
    int maxLevel_ = 0;
};

/// The player's VIP level lies in a range.
class VipLevelCondition : public Record<VipLevelCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int minLevel() const { return minLevel_; }
    int maxLevel() const { return maxLevel_; }

    bool check() override;
    int getCount() const override { return minLevel_; }

private:
    int minLevel_ = 0;
    int maxLevel_ = 0;
};

/// A task is done. Only the server can tell.
class TaskAccomplishCondition : public Record<TaskAccomplishCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& taskId() const { return taskId_; }

private:
    std::string taskId_;
};

/// The arena score lies in a range. Only the server can tell.
class ArenaScoreCondition : public Record<ArenaScoreCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int minVal() const { return minVal_; }
    int maxVal() const { return maxVal_; }

    int getCount() const override { return minVal_; }

private:
    int minVal_ = 0;
    int maxVal_ = 0;
};

/// One of the player's counters lies in a range.
class DotCondition : public Record<DotCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    int dotType() const { return dotType_; }
    int minCount() const { return minCount_; }
    int maxCount() const { return maxCount_; }
    int cleanType() const { return cleanType_; }

    bool check() override;
    int getCount() const override { return minCount_; }
    int getTotalCount() const override;

private:
    int dotType_ = 0;
    int minCount_ = 0;
    int maxCount_ = 0;
    int cleanType_ = 0;
};

/// The player has passed a province, or a number of any.
class ProvincePassCondition : public Record<ProvincePassCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& provinceId() const { return provinceId_; }
    int count() const { return count_; }

    bool check() override { return getTotalCount() >= count_; }
    int getCount() const override { return count_; }
    int getTotalCount() const override;

private:
    std::string provinceId_;
    int count_ = 0;
};

/// The player has enough good pieces of a template, or of any.
class EquipmentCondition : public Record<EquipmentCondition, BasicCondition> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& equipmentTemplateId() const { return equipmentTemplateId_; }
    int minCount() const { return minCount_; }
    int minLevel() const { return minLevel_; }
    int minStair() const { return minStair_; }
    int minQuality() const { return minQuality_; }

    bool check() override { return getTotalCount() >= minCount_; }
    int getCount() const override { return minCount_; }
    int getTotalCount() const override;

private:
    std::string equipmentTemplateId_;
    int minCount_ = 0;
    int minLevel_ = 0;
    int minStair_ = 0;
    int minQuality_ = 0;
};

}  // namespace Quillmoor
