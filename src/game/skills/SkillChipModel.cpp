/*
 * Reads a skill chip and resolves its faction and book to table rows. The row is accepted even
 * when either lookup finds nothing, so users of the two pointers must check them.
 */
#include "game/skills/SkillChipModel.h"

#include "core/tables/DataManager.h"
#include "game/Tiles.h"
#include "game/pets/tables/FactionModel.h"
#include "game/skills/SkillBookModel.h"

namespace Quillmoor {

bool SkillChipModel::initWithJson(const Json::Value& value) {
    ItemBase::initWithJson(value);
    // Must follow the base class's reading, which supplies the icon name looked up here.
    setIcon(findResource(ResourceKind::SkillIcon, icon()));
    const JsonView row{value};
    skillBookId_ = row["skillbook"].decimal();
    amount_ = row["amount"].integer();
    factionModel_ = findRow<FactionModel>(row["faction"].integer());
    skillBook_ = findRow<SkillBookModel>(skillBookId_);
    return true;
}

Node* SkillChipModel::getIconNode(int type) {
    return Tiles::get().skillChip(JiNengTuBiaoType{type}, this, std::nullopt);
}

}  // namespace Quillmoor
