/*
 * Fills a buff's looks from a JSON row: effect names are kept as read, picture names go through
 * `findResource`, and the id is taken from `pid`.
 */
#include "game/battle/tables/BuffEffectModel.h"

#include "core/tables/Resources.h"

namespace Quillmoor {

bool BuffEffectModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    addEffect_ = row["addeffect"].text();
    actionEffect_ = row["biteffect"].text();
    addImage_ = findResource(ResourceKind::BuffPicture, row["pic"].text());
    actionImage_ = findResource(ResourceKind::BuffPicture, row["bitpic"].text());
    categories_ = row["bufftype"].integers();
    set_id(row["pid"].decimal());
    return true;
}

}  // namespace Quillmoor
