/*
 * Reads a skill book and links it to the skill it teaches, its faction and its jump conditions. A
 * book whose skill is not found is logged and refused, though its other fields are filled by then.
 */
#include "game/skills/SkillBookModel.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {

bool SkillBookModel::initWithJson(const Json::Value& value) {
    ItemBase::initWithJson(value);
    // The base class has read the bare icon name; this replaces it with the resource found for it.
    setIcon(findResource(ResourceKind::SkillIcon, icon()));
    const JsonView row{value};
    skillId_ = row["skillid"].decimal();
    faction_ = row["faction"].decimal();
    skillModel_ = SkillModel::find(skillId_);
    factionModel_ = findRow<FactionModel>(faction_);
    jumpFunction_ = ConditionList::createWithJson(row["function"]);
    // The same first-digit test by which SkillModel::find picks its table.
    isPassiveSkillBook_ = !skillId_.starts_with('1');
    if (!skillModel_) {
        logLine("Error : 技能书的技能id配置错误。不存在的技能。技能书id：%s，技能id：%s", id(), skillId_);
        return false;
    }
    return true;
}

Node* SkillBookModel::getIconNode(int type) {
    return Tiles::get().skillBook(JiNengTuBiaoType{type}, this);
}

}  // namespace Quillmoor
