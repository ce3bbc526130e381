/*
 * Exposes equipment to scripts in three layers: table records that describe templates and costs,
 * the owned pieces with the cache that holds them, and the shop for decomposition goods.
 * EquipmentModel is a single piece and refers to its table data through calls such as
 * getForgeModel. EquipmentCache is the singleton through which scripts look pieces up, move them
 * between positions and start downloads. Strings in the registrations are the names scripts call,
 * and they are independent of the C++ identifiers.
 */
#include "bindings/Tables.h"
#include "core/containers/ObjectVector.h"
#include "engine/scene/Node.h"
#include "game/equipment/DecompositionManager.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentChipModel.h"
#include "game/equipment/EquipmentModel.h"
#include "game/equipment/EquipmentSuits.h"
#include "game/equipment/EquipmentTables.h"
#include "game/equipment/EquipmentTemplateModel.h"
#include "game/pets/PetModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/items/ItemModel.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

// The row types are described first and the getters follow as a group at the end. Five of the
// seven types get a getter there; EquipmentStarModel and EquipmentForge are described without one.
void bindTables(Module& qm) {
    // Methods without setters, so scripts read a template but cannot alter it through this class.
    // Values that differ between pieces, such as level and stair, are on EquipmentModel instead.
    addRecord<EquipmentTemplateModel>(qm, "EquipmentTemplateModel")
        .method("pid", &EquipmentTemplateModel::pid)
        .method("quality", &EquipmentTemplateModel::quality)
        .method("type", &EquipmentTemplateModel::type)
        .method("icon", &EquipmentTemplateModel::icon)
        .method("description", &EquipmentTemplateModel::description)
        .method("baseProperty", &EquipmentTemplateModel::baseProperty)
        .method("starProperty", &EquipmentTemplateModel::starProperty)
        .method("maxStair", &EquipmentTemplateModel::maxStair)
        .method("rebuildLock", &EquipmentTemplateModel::rebuildLock)
        .method("getSuits", &EquipmentTemplateModel::getSuits);
    addRecord<EquipmentStarModel>(qm, "EquipmentStarModel")
        .method("star", &EquipmentStarModel::star)
        .method("quality", &EquipmentStarModel::quality)
        .method("costCondition", &EquipmentStarModel::costCondition);
    // Forge limits and forge costs are two separate record types. This one gives the stair and the
    // property cap, and EquipmentForgeCost gives the cost, so a forge screen that shows both has
    // to read both.
    addRecord<EquipmentForge>(qm, "EquipmentForge")
        .method("stair", &EquipmentForge::stair)
        .method("maxProperty", &EquipmentForge::maxProperty);
    addRecord<EquipmentForgeCost>(qm, "EquipmentForgeCost").method("cost", &EquipmentForgeCost::cost);
    // levelLock here and rebuildLock on EquipmentTemplateModel are different members of different
    // tables, so keep them apart when changing an unlock rule.
    addRecord<EquipmentRebuildModel>(qm, "EquipmentRebuildModel")
        .method("type", &EquipmentRebuildModel::type)
        .method("quality", &EquipmentRebuildModel::quality)
        .method("levelLock", &EquipmentRebuildModel::levelLock)
        .method("des", &EquipmentRebuildModel::des)
        .method("icon", &EquipmentRebuildModel::icon)
        .method("attribute", &EquipmentRebuildModel::attribute)
        .method("rebuildfun", &EquipmentRebuildModel::rebuildfun)
        .method("part", &EquipmentRebuildModel::part);
    // Adds no members of its own. The registration still makes the type known to scripts, which
    // getEquipmentAttributeModel below needs in order to hand out something usable.
    addRecord<EquipmentAttributeModel>(qm, "EquipmentAttributeModel");
    // Names ItemBase as the base, so a chip is also an item to scripts, and just the parts that
    // concern equipment are listed here. equipmentId is the identifier, while equipTemplate is a
    // separate call.
    addRecord<EquipmentChipModel, ItemBase>(qm, "EquipmentChipModel")
        .method("equipmentId", &EquipmentChipModel::equipmentId)
        .method("amount", &EquipmentChipModel::amount)
        .method("equipTemplate", &EquipmentChipModel::equipTemplate);
    // Each line pairs a row type with a script name by hand. When adding a table, add both the
    // record above and the getter here, since neither call implies the other.
    addTableGetter<EquipmentAttributeModel>(qm, "getEquipmentAttributeModel");
    addTableGetter<EquipmentChipModel>(qm, "getEquipmentChipModel");
    addTableGetter<EquipmentForgeCost>(qm, "getEquipmentForgeCost");
    addTableGetter<EquipmentRebuildModel>(qm, "getEquipmentRebuildModel");
    addTableGetter<EquipmentTemplateModel>(qm, "getEquipmentTemplateModel");
}

void bindPieces(Module& qm) {
    // equipment and position are the two assignable members. Everything else about a piece is read
    // or changed through calls, so level and stair move through calls such as upgrade and advance,
    // not by assignment.
    addRecord<EquipmentModel>(qm, "EquipmentModel")
        .method("templateId", &EquipmentModel::templateId)
        .property("equipment", &EquipmentModel::equipment, &EquipmentModel::set_equipment)
        .method("petId", &EquipmentModel::petId)
        .method("level", &EquipmentModel::level)
        .method("stair", &EquipmentModel::stair)
        .property("position", &EquipmentModel::position, &EquipmentModel::set_position)
        .method("property", &EquipmentModel::property)
        .method("xiLianProperty", &EquipmentModel::xiLianProperty)
        .method("tempXiLian", &EquipmentModel::tempXiLian)
        .method("rebuildProperty", &EquipmentModel::rebuildProperty)
        .method("rebuildId", &EquipmentModel::rebuildId)
        .method("rebuildValue", &EquipmentModel::rebuildValue)
        .method("diamond", &EquipmentModel::diamond)
        .method("equipmentStar", &EquipmentModel::equipmentStar)
        .function("maxEquipmentLevel", &EquipmentModel::maxEquipmentLevel)
        .function("createWithTemplate", &EquipmentModel::createWithTemplate)
        .method("createNextLevelEquipment", &EquipmentModel::createNextLevelEquipment)
        .method("createNextStairEquipment", &EquipmentModel::createNextStairEquipment)
        .method("calcProperty", &EquipmentModel::calcProperty)
        .method("getAbsoluteRebuildProperty", &EquipmentModel::getAbsoluteRebuildProperty)
        .method("getPercentageRebuildProperty", &EquipmentModel::getPercentageRebuildProperty)
        .method("getFightPower", &EquipmentModel::getFightPower)
        .method("getUpgradeCost", &EquipmentModel::getUpgradeCost)
        .method("canUpgrade", &EquipmentModel::canUpgrade)
        .method("isMaxStair", &EquipmentModel::isMaxStair)
        .method("canAdvance", &EquipmentModel::canAdvance)
        .method("getAdvanceCondition", &EquipmentModel::getAdvanceCondition)
        .method("canChange", &EquipmentModel::canChange)
        .method("armedTo", &EquipmentModel::armedTo)
        .method("getForgeModel", &EquipmentModel::getForgeModel)
        .method("upgrade", &EquipmentModel::upgrade)
        .method("advance", &EquipmentModel::advance)
        .method("evolution", &EquipmentModel::evolution)
        .method("quickUpgrade", &EquipmentModel::quickUpgrade)
        .method("train", &EquipmentModel::train)
        .method("saveTrain", &EquipmentModel::saveTrain)
        .method("setTempXiLian", &EquipmentModel::setTempXiLian, nullptr);
    // Positions can be changed by assigning position on an EquipmentModel or through setPosition,
    // removeFromPosition and the exchange calls here. They are different native calls, so do not
    // assume the same effect, for example on positionChangedIds. canChange is bound twice under
    // one name, without arguments and with two ints; a third form would need its own overload
    // line. isReady can be assigned by scripts, not just read.
    qm.add<EquipmentCache>("EquipmentCache")
        .singleton()
        .method("initWithJson", &EquipmentCache::initWithJson)
        .method("arsenal", &EquipmentCache::arsenal)
        .method("positionChangedIds", &EquipmentCache::positionChangedIds)
        .property("isReady", &EquipmentCache::isReady, &EquipmentCache::set_isReady)
        .method("addEquipment", &EquipmentCache::addEquipment)
        .method("removeEquipment", &EquipmentCache::removeEquipment)
        .method("clearData", &EquipmentCache::clearData)
        .method("setPosition", &EquipmentCache::setPosition)
        .method("removeFromPosition", &EquipmentCache::removeFromPosition)
        .method("exchangePosition", &EquipmentCache::exchangePosition)
        .method("exchangeAllAtPostion", &EquipmentCache::exchangeAllAtPostion)
        .method("getById", &EquipmentCache::getById)
        .method("getAllEquipments", &EquipmentCache::getAllEquipments)
        .method("getEquipmentsByTemplateId", &EquipmentCache::getEquipmentsByTemplateId)
        .method("getByPosition", &EquipmentCache::getByPosition)
        .method("getByPositionAndType", &EquipmentCache::getByPositionAndType)
        .method("getEquipmentsByType", &EquipmentCache::getEquipmentsByType)
        .method("getEquipmentsForDecomposition", &EquipmentCache::getEquipmentsForDecomposition)
        .method("canUpgradeCount", &EquipmentCache::canUpgradeCount)
        .method("canAdvanceCount", &EquipmentCache::canAdvanceCount)
        .method("defaultEquipmentAtPosition", &EquipmentCache::defaultEquipmentAtPosition)
        .method("getAllRebuildPropery", &EquipmentCache::getAllRebuildPropery)
        .method("initFirendEquipmentWithString", &EquipmentCache::initFirendEquipmentWithString)
        .method("getEquipmentSuit", &EquipmentCache::getEquipmentSuit)
        .method("downloadEquipments", &EquipmentCache::downloadEquipments)
        .method("buyEquipment", &EquipmentCache::buyEquipment)
        .method("uploadEquipmentPositionInfo", &EquipmentCache::uploadEquipmentPositionInfo)
        .method("canChange", overload<>(&EquipmentCache::canChange))
        .method("canChange", overload<int, int>(&EquipmentCache::canChange));
    // Creatable from scripts and registered without a named base, so BasicModel's id and name are
    // not declared for it here. The list, the owned flag and the owned count have separate
    // setters, so code that builds a suit by hand must keep the three consistent itself, for
    // example when two owned pieces become three.
    qm.add<EquipmentSuitModel>("EquipmentSuitModel")
        .creatable()
        .method("init", &EquipmentSuitModel::init)
        .property("equipmentList", &EquipmentSuitModel::equipmentList, &EquipmentSuitModel::set_equipmentList)
        .property("isOwned", &EquipmentSuitModel::isOwned, &EquipmentSuitModel::set_isOwned)
        .property("ownedCount", &EquipmentSuitModel::ownedCount, &EquipmentSuitModel::set_ownedCount);
}

// This local helper covers the decomposition shop alone. It is distinct from bindShops, which
// register_all_quillmoor calls later for its own area.
void bindShop(Module& qm) {
    // The goods type adds no members beyond those of ShopGoods, so code that handles ShopGoods in
    // scripts has the same members to work with here.
    addRecord<DecompositionGoodsModel, ShopGoods>(qm, "DecompositionGoodsModel");
    addTableGetter<DecompositionGoodsModel>(qm, "getDecompositionGoodsModel");
    // Shop state arrives by updateMallInfoWithJson or updateMallInfoWithString, two entries for
    // the same kind of data in different forms. refreshMallNum can also be assigned directly, so
    // its value need not come from an update.
    qm.add<DecompositionManager>("DecompositionManager")
        .singleton()
        .property("refreshMallNum", &DecompositionManager::refreshMallNum, &DecompositionManager::set_refreshMallNum)
        .method("goods", &DecompositionManager::goods)
        .method("updateMallInfoWithJson", &DecompositionManager::updateMallInfoWithJson)
        .method("updateMallInfoWithString", &DecompositionManager::updateMallInfoWithString);
}

}  // namespace

// Tables come first, then pieces, then the shop. Keeping that order means the record types are
// registered before the classes whose calls relate to them.
void bindEquipment(Module& qm) {
    bindTables(qm);
    bindPieces(qm);
    bindShop(qm);
}

}  // namespace Quillmoor
