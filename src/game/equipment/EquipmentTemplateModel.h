#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ObjectVector;
class PropertyModel;

/// A kind of equipment.
class EquipmentTemplateModel : public Record<EquipmentTemplateModel> {
public:
    static constexpr int kTypeCount = 4;

    static std::string getModelCacheFileName() { return "equipment"; }

    bool initWithJson(const Json::Value& value) override;

    /// Templates that share it form a suit.
    int pid() const { return pid_; }
    int quality() const { return quality_; }
    /// 1 to `kTypeCount`; a lineup position wears one piece of each.
    int type() const { return type_; }
    const std::string& icon() const { return icon_; }
    const std::string& description() const { return description_; }
    PropertyModel* baseProperty() const { return baseProperty_; }
    /// What each stair adds.
    PropertyModel* starProperty() const { return starProperty_; }
    int maxStair() const { return maxStair_; }
    const std::vector<int>& rebuildLock() const { return rebuildLock_; }

    /// The table lists no members of suits.
    ObjectVector* getSuits() const { return nullptr; }

private:
    int pid_ = 0;
    int quality_ = 0;
    int type_ = 0;
    std::string icon_;
    std::string description_;
    Retained<PropertyModel> baseProperty_;
    Retained<PropertyModel> starProperty_;
    int maxStair_ = 0;
    std::vector<int> rebuildLock_;
};

}  // namespace Quillmoor
