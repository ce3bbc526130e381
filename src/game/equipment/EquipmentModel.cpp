/*
 * Fills pieces of equipment from server records, builds previews, and works out stats, costs and
 * whether a piece can be improved. Records are read in place, so later replies update the same
 * object. Previews are new objects with another level or stair, whose stats come from calcProperty
 * instead of a reply. The checks for upgrading and advancing combine the piece's own numbers with
 * table rows and the state of the current user.
 */
#include "game/equipment/EquipmentModel.h"

#include "core/tables/DataManager.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentTables.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PropertyModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/user/Reputation.h"

namespace Quillmoor {

bool EquipmentModel::initWithJson(const Json::Value& value) {
    auto* row = findRow<EquipmentTemplateModel>(JsonView{value}["eid"].integer());
    if (!row) return false;
    BasicModel::initWithJson(value);
    set_name(row->name());
    const JsonView record{value};
    templateId_ = record["eid"].decimal();
    equipment_ = row;
    petId_ = record["pid"].text();
    level_ = record["clevel"].integer();
    stair_ = record["stair"].integer();
    position_ = record["fightPosition"].integer();
    diamond_ = record["diamond"].integers();
    // Entries of 0 or less are dropped: [5, 0, 7] becomes [5, 7], so an index no longer tells the
    // place in the record.
    std::erase_if(diamond_, [](int entry) { return entry <= 0; });
    readStats(record);
    readRebuilds(record["rebuild"]);
    // The row number is the quality times 100 plus the next stair: quality 3 at stair 4 looks up
    // 305. The 64-bit factor keeps the product from overflowing.
    if (auto* star = findRow<EquipmentStarModel>(row->quality() * std::int64_t{100} + stair_ + 1))
        equipmentStar_ = star;
    return true;
}

void EquipmentModel::set_equipment(EquipmentTemplateModel* equipment) {
    equipment_ = equipment;
}

void EquipmentModel::readStats(JsonView record) {
    property_ = PropertyModel::createWithJson(record["attrs"]);
    if (!record["xiLian"].empty()) xiLianProperty_ = PropertyModel::createWithJson(record["xiLian"]);
    // Added to the block created anew above, so reading a record again does not count the refined
    // stats twice. If "xiLian" is empty, the refined block of an earlier read is kept and added.
    property_->addProperty(xiLianProperty_);
    if (!record["tmpXiLian"].isNull()) tempXiLian_ = PropertyModel::createWithJson(record["tmpXiLian"]);
}

void EquipmentModel::readRebuilds(JsonView pairs) {
    // Replies re-read the piece in place, so without clearing, the pairs would pile up. The sum
    // below needs both lists filled.
    rebuildId_.clear();
    rebuildValue_.clear();
    for (const JsonView pair : pairs) {
        rebuildId_.push_back(pair[0].integer());
        rebuildValue_.push_back(pair[1].integer());
    }
    rebuildProperty_ = getAbsoluteRebuildProperty();
}

void EquipmentModel::setTempXiLian(PropertyModel* block) {
    tempXiLian_ = block;
}

EquipmentModel* EquipmentModel::createWithTemplate(const std::string& templateId, int stair, int level) {
    EquipmentModel* piece = create();
    piece->equipment_ = findRow<EquipmentTemplateModel>(templateId);
    piece->stair_ = stair;
    piece->level_ = level;
    piece->xiLianProperty_ = PropertyModel::createEmpty();
    // Comes last because calcProperty uses the template, stair, level and refined block set above.
    piece->property_ = piece->calcProperty();
    return piece;
}

EquipmentModel* EquipmentModel::createNextLevelEquipment() const {
    return level_ < maxEquipmentLevel() ? previewAt(level_ + 1, stair_) : nullptr;
}

EquipmentModel* EquipmentModel::createNextStairEquipment() const {
    return equipment_ ? previewAt(level_, saturated(stair_ + 1LL)) : nullptr;
}

// The refined blocks are shared with the original, not duplicated. The star row is not carried
// over, so canAdvance answers false for a preview.
EquipmentModel* EquipmentModel::previewAt(int level, int stair) const {
    EquipmentModel* copy = create();
    copy->level_ = level;
    copy->stair_ = stair;
    copy->petId_ = petId_;
    copy->position_ = position_;
    copy->equipment_ = equipment_;
    copy->templateId_ = templateId_;
    copy->xiLianProperty_ = xiLianProperty_;
    copy->tempXiLian_ = tempXiLian_;
    copy->rebuildId_ = rebuildId_;
    copy->rebuildValue_ = rebuildValue_;
    copy->property_ = copy->calcProperty();
    return copy;
}

PropertyModel* EquipmentModel::calcProperty() const {
    if (!equipment_ || !equipment_->baseProperty()) return nullptr;
    const auto* growth = findRow<EquipmentGrowByQuality>(equipment_->quality());
    PropertyModel* stats = PropertyModel::createEmpty();
    for (const PropertyField field : kStatFields) {
        const double base = equipment_->baseProperty()->get(field);
        // A stat that the template lacks gets no bonus from level or stair, and can only come from
        // the refined stats added at the end.
        if (base <= 0) continue;
        // Growth is counted in hundredths for each level above the first; level 0 counts like
        // level 1. With base 200, growth 250, level 11, stair 2 and a star value of 15, this gives
        // 250 * 10 / 100 = 25, and the stat becomes 200 + 25 + 30 = 255.
        const double byLevel = growth ? growth->addProperty()->get(field) * (std::max(level_, 1) - 1) / 100 : 0;
        stats->set(base + byLevel + stair_ * equipment_->starProperty()->get(field), field);
    }
    stats->addProperty(xiLianProperty_);
    return stats;
}

PropertyModel* EquipmentModel::sumRebuilds(Bonus kind) const {
    PropertyModel* sum = PropertyModel::createEmpty();
    for (std::size_t index = 0; index < rebuildId_.size(); ++index) {
        const auto* bonus = findRow<EquipmentRebuildModel>(rebuildId_[index]);
        // The first entry of rebuildfun decides the kind. A bonus with no row, or with an empty
        // list there, counts in neither sum.
        if (!bonus || bonus->rebuildfun().empty() || Bonus{bonus->rebuildfun().front()} != kind) continue;
        // Bonuses on the same attribute add up: 5 and 8 give 13.
        sum->set(sum->get(bonus->attribute()) + rebuildValue_[index], bonus->attribute());
    }
    return sum;
}

int EquipmentModel::getFightPower() const {
    return property_ ? truncated(property_->fightingPower()) : 0;
}

int EquipmentModel::getUpgradeCost() const {
    const auto* price = findRow<EquipmentUpgradeCost>(level_);
    // Without a price row for the present level the cost is 0, and the gold check in canUpgrade
    // then passes with no gold.
    return price ? price->cost() : 0;
}

bool EquipmentModel::canUpgrade() const {
    // A piece can reach the user's level but not pass it: for a user at level 20, a piece at 19
    // can be upgraded and one at 20 cannot.
    return level_ < currentUserLevel() && currentReputation(Reputation::kGold) >= getUpgradeCost();
}

bool EquipmentModel::isMaxStair() const {
    // A piece without a template counts as finished, which also keeps the comparison from reading
    // through null.
    return !equipment_ || stair_ >= equipment_->maxStair();
}

bool EquipmentModel::canAdvance() const {
    return equipmentStar_ && ConditionList::passes(getAdvanceCondition()) && !isMaxStair();
}

ConditionList* EquipmentModel::getAdvanceCondition() const {
    return equipmentStar_ ? equipmentStar_->costCondition() : nullptr;
}

bool EquipmentModel::canChange() const {
    return equipment_ && EquipmentCache::getInstance()->canChange(equipment_->type(), equipment_->quality());
}

PetModel* EquipmentModel::armedTo() const {
    // Goes by position and not by petId_, so the answer follows the lineup when another pet takes
    // that place.
    return currentPetBag() ? currentPetBag()->getByPosition(position_) : nullptr;
}

EquipmentForge* EquipmentModel::getForgeModel() const {
    // Keyed by the next stair: a piece at stair 2 gets row 3.
    return findRow<EquipmentForge>(stair_ + 1LL);
}

}  // namespace Quillmoor
