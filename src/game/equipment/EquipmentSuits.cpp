/*
 * Holds the bonus of each lineup position, keyed by position number, and the list object of a
 * suit. A server update rebuilds the whole map. The single-position setters change only entries
 * which that rebuild made, so they have no effect before it.
 */
#include "game/equipment/EquipmentSuits.h"

#include "core/containers/ObjectVector.h"
#include "game/pets/PropertyModel.h"

namespace Quillmoor {

void EquipmentSuitModel::set_equipmentList(ObjectVector* equipmentList) {
    equipmentList_ = equipmentList;
}

bool EquipmentSuitModel::init() {
    equipmentList_ = ObjectVector::create();
    return true;
}

void EquipmentSuitManager::updateWithJson(const Json::Value& suits) {
    suits_.clear();
    int position = 0;
    for (const JsonView suit : JsonView{suits}) {
        // Counts null elements too, so numbers follow the place in the array from 1: [a, null, b]
        // fills positions 1 and 3.
        ++position;
        if (!suit.isNull()) suits_[position] = {PropertyModel::createWithJson(suit["attrs"]), suit["fp"].integer()};
    }
}

int EquipmentSuitManager::getSuitFightingPower(int position) const {
    return suits_.contains(position) ? suits_.at(position).fightingPower : 0;
}

void EquipmentSuitManager::updateSuitFightingPower(int position, int power) {
    // The test matters because operator[] would otherwise insert an entry for a position without a
    // bonus.
    if (suits_.contains(position)) suits_[position].fightingPower = power;
}

PropertyModel* EquipmentSuitManager::getSuitProperty(int position) const {
    return suits_.contains(position) ? suits_.at(position).property.get() : nullptr;
}

void EquipmentSuitManager::getSuitProperty(int position, PropertyModel* property) {
    if (suits_.contains(position)) suits_[position].property = property;
}

}  // namespace Quillmoor
