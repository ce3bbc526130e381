/*
 * Implements the two costs that are paid in amounts: currencies, kept on the user, and items, kept
 * by ItemManager. In both, execute repeats the check and takes nothing when the player has too
 * little. The item side derives the kind from the id and uses it to choose the table that supplies
 * quality, icon and tile.
 */
#include "game/player/conditions/Costs.h"

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Node.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/player/user/Reputation.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {
namespace {

/// An item's id is its kind followed by five digits.
constexpr int kIdsPerKind = 100000;

// Integer division drops the last five digits, so 300012 / 100000 gives kind 3.
ItemType kindOf(int itemId) {
    return ItemType{itemId / kIdsPerKind};
}

// The kind is tested before the lookup, so an id is not searched for in the table of another kind.
// Null means either a different kind or a missing row.
template <class Row>
Row* rowOfKind(ItemType kind, int itemId) {
    return kindOf(itemId) == kind ? findRow<Row>(itemId) : nullptr;
}

const RaceModel* raceOfChip(int itemId) {
    const auto* chip = rowOfKind<PetChipModel>(ItemType::PetChip, itemId);
    return chip ? chip->race() : nullptr;
}

}  // namespace

bool ReputationFunctionCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "ReputationFunctionCondition format error. %s")) return false;
    const JsonView entry{value};
    reputationId_ = entry[2].integer();
    count_ = entry[3].integer();
    // A missing row does not refuse the condition: the cost can still be checked, and quality and
    // icon fall back to 0 and an empty string.
    reputationModel_ = findRow<ReputationModel>(reputationId_);
    return true;
}

int ReputationFunctionCondition::getTotalCount() const {
    return currentReputation(reputationId_);
}

// Fails without a user, with too small a balance or with an unknown id, all before anything is
// taken.
bool ReputationFunctionCondition::execute() {
    UserModel* user = currentUser();
    if (!user || !check()) return false;
    if (!Reputation::isKnown(reputationId_)) {
        logLine("Invalid reputation ID = %d", reputationId_);
        return false;
    }
    // The three kinds of experience are never deducted here. They log a warning and still count as
    // a success, so such an entry does not make the whole list fail.
    switch (reputationId_) {
        case Reputation::kExperience: logLine("warning：主角经验不可以扣除"); break;
        case Reputation::kPetExperience: logLine("warning：宠物经验不可以扣除"); break;
        case Reputation::kSkillExperience: logLine("warning：技能经验不可以扣除"); break;
        case Reputation::kGuildContribution:
            // The script function adds, so a cost of 50 is passed as -50. Widening before the
            // negation matters for the lowest int, whose negative does not fit in an int; the
            // result is then clamped.
            LuaManager::getInstance()->callGlobal("qm.gui.ui.guild.GuildData", "qm.guild.addContribution",
                                                  {saturated(-std::int64_t{count_})});
            break;
        default: user->subReputation(reputationId_, count_);
    }
    return true;
}

int ReputationFunctionCondition::getQuality() const {
    return reputationModel_ ? reputationModel_->quality() : 0;
}

std::string ReputationFunctionCondition::getIcon() const {
    return reputationModel_ ? reputationModel_->icon() : "";
}

Node* ReputationFunctionCondition::getIconNode() {
    const ReputationModel* row = ReputationModel::findForIcon(std::to_string(reputationId_));
    // Looked up by the id's text through findForIcon and not taken from reputationModel_. Without
    // a row the caller gets an empty node, not null.
    return row ? row->getIconNode() : Node::create();
}

Node* ReputationFunctionCondition::getSmallIconNode() {
    const ReputationModel* row = ReputationModel::findForIcon(std::to_string(reputationId_));
    return row ? row->getSmallIconNode() : Node::create();
}

bool ItemFunctionCondition::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 4, "ItemFunctionCondition format error. %s")) return false;
    const JsonView entry{value};
    itemId_ = entry[2].integer();
    count_ = entry[3].integer();
    return true;
}

bool ItemFunctionCondition::check() {
    return ItemManager::getInstance()->checkItemCount(std::to_string(itemId_), count_);
}

int ItemFunctionCondition::getTotalCount() const {
    return ItemManager::getInstance()->getItemCount(std::to_string(itemId_));
}

bool ItemFunctionCondition::execute() {
    // Tested again here because the count may have changed since the list was checked.
    if (!check()) return false;
    ItemManager::getInstance()->subItem(std::to_string(itemId_), count_);
    logLine("消耗物品：id = %d， count = %d", itemId_, count_);
    return true;
}

// An id has one kind, so at most one of the three lookups can succeed and their order does not
// affect the result.
int ItemFunctionCondition::getQuality() const {
    if (const RaceModel* race = raceOfChip(itemId_)) return race->quality();
    if (const auto* piece = rowOfKind<EquipmentTemplateModel>(ItemType::Equipment, itemId_)) return piece->quality();
    const auto* tool = rowOfKind<ToolModel>(ItemType::Tool, itemId_);
    return tool ? tool->quality() : 0;
}

std::string ItemFunctionCondition::getIcon() const {
    if (const RaceModel* race = raceOfChip(itemId_)) return race->iconPath();
    if (const auto* piece = rowOfKind<EquipmentTemplateModel>(ItemType::Equipment, itemId_)) return piece->icon();
    if (const auto* tool = rowOfKind<ToolModel>(ItemType::Tool, itemId_)) return tool->icon();
    // Just a missing tool is logged; other kinds without a row give an empty path silently.
    if (kindOf(itemId_) == ItemType::Tool) logLine("Cannot find ToolModel, id = %d", itemId_);
    return {};
}

Node* ItemFunctionCondition::getIconNode() {
    // The number passed on is read as a different enum for each kind, so the default tile has to
    // be chosen by kind first.
    switch (kindOf(itemId_)) {
        case ItemType::PetChip: return getIconNode(static_cast<int>(JingLingTouXiangType::Chip));
        case ItemType::Equipment: return getIconNode(static_cast<int>(ZhuangBeiTuBiaoType::Plain));
        default: return getIconNode(static_cast<int>(WuPinTuBiaoType::OwnedOfNeeded));
    }
}

// tileType must come from the enum that belongs to the item's kind. An item without a row in its
// table, or a chip without a race, ends in null.
Node* ItemFunctionCondition::getIconNode(int tileType) {
    Tiles& tiles = Tiles::get();
    if (raceOfChip(itemId_)) return tiles.petChip(JingLingTouXiangType{tileType}, std::to_string(itemId_), count_);
    if (auto* piece = rowOfKind<EquipmentTemplateModel>(ItemType::Equipment, itemId_)) {
        return tiles.equipmentItem(ZhuangBeiTuBiaoType{tileType}, piece, count_);
    }
    auto* tool = rowOfKind<ToolModel>(ItemType::Tool, itemId_);
    // The tile gets the needed amount first and the owned amount second.
    return tool ? tiles.itemCost(WuPinTuBiaoType{tileType}, tool, {count_, getTotalCount()}) : nullptr;
}

}  // namespace Quillmoor
