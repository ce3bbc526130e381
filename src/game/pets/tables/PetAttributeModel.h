#pragma once

#include <array>

#include "core/records/BasicModel.h"

namespace Quillmoor {

class BuffFightModel;
class ConditionList;

/// A talent of a species. It takes effect once the player has unlocked its three stages.
class PetAttributeModel : public Record<PetAttributeModel> {
public:
    static std::string getModelCacheFileName() { return "petattribute"; }

    bool initWithJson(const Json::Value& value) override;

    /// The id of the species.
    const std::string& petId() const { return petId_; }
    void set_petId(std::string petId) { petId_ = std::move(petId); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }
    const std::string& des() const { return des_; }
    void set_des(std::string des) { des_ = std::move(des); }
    int quality() const { return quality_; }
    void set_quality(int quality) { quality_ = quality; }
    const RetainedVector<BuffFightModel>& buffs() const { return buffs_; }
    int buff() const { return buff_; }
    void set_buff(int buff) { buff_ = buff; }

    // What each stage requires; null when nothing.
    ConditionList* lock1() const { return stages_[0].lock; }
    ConditionList* lock2() const { return stages_[1].lock; }
    ConditionList* lock3() const { return stages_[2].lock; }
    // The same in words.
    const std::string& way1() const { return stages_[0].way; }
    const std::string& way2() const { return stages_[1].way; }
    const std::string& way3() const { return stages_[2].way; }
    // The player's progress, which is marked on the table's own row.
    bool isUnlock1() const { return stages_[0].isUnlocked; }
    bool isUnlock2() const { return stages_[1].isUnlocked; }
    bool isUnlock3() const { return stages_[2].isUnlocked; }
    void set_isUnlock1(bool isUnlocked) { stages_[0].isUnlocked = isUnlocked; }
    void set_isUnlock2(bool isUnlocked) { stages_[1].isUnlocked = isUnlocked; }
    void set_isUnlock3(bool isUnlocked) { stages_[2].isUnlocked = isUnlocked; }
    bool isFullyUnlocked() const { return isUnlock1() && isUnlock2() && isUnlock3(); }

private:
    struct Stage {
        Retained<ConditionList> lock;
        std::string way;
        bool isUnlocked = false;
    };

    std::string petId_;
    std::string icon_;
    std::string des_;
    int quality_ = 0;
    RetainedVector<BuffFightModel> buffs_;
    int buff_ = 0;
    std::array<Stage, 3> stages_;
};

}  // namespace Quillmoor
