#pragma once

#include <map>
#include "core/Engine.h"

namespace Quillmoor {

class ObjectVector;
class PropertyModel;

/// The pieces of a suit, and which of them a position wears. Templates list no suits, so every one is empty.
class EquipmentSuitModel : public Creatable<EquipmentSuitModel> {
public:
    ObjectVector* equipmentList() const { return equipmentList_; }
    void set_equipmentList(ObjectVector* equipmentList);
    const std::vector<bool>& isOwned() const { return isOwned_; }
    void set_isOwned(std::vector<bool> isOwned) { isOwned_ = std::move(isOwned); }
    int ownedCount() const { return ownedCount_; }
    void set_ownedCount(int ownedCount) { ownedCount_ = ownedCount; }

    bool init();

private:
    Retained<ObjectVector> equipmentList_;
    std::vector<bool> isOwned_;
    int ownedCount_ = 0;
};

/// What the server grants each lineup position for the set of pieces that it wears.
class EquipmentSuitManager : public Singleton<EquipmentSuitManager> {
public:
    /// Replaces everything by an array with an element, or null, for each position.
    void updateWithJson(const Json::Value& suits);
    void clear() { suits_.clear(); }

    // A position without a bonus gives 0 or null, and stays without one.
    int getSuitFightingPower(int position) const;
    void updateSuitFightingPower(int position, int power);
    PropertyModel* getSuitProperty(int position) const;
    /// Despite its name this sets the stats.
    void getSuitProperty(int position, PropertyModel* property);

private:
    struct SuitInfo {
        Retained<PropertyModel> property;
        int fightingPower = 0;
    };

    std::map<int, SuitInfo> suits_;
};

}  // namespace Quillmoor
