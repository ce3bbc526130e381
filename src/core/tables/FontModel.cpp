/*
 * Fills a font row from its JSON once the base class has read its share.
 */
#include "core/tables/FontModel.h"

#include "core/config/Config.h"

namespace Quillmoor {

bool FontModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    fontPath_ = row["path"].text(Config::Font::cch);
    // Any number but 0 marks a system font.
    isSystemFont_ = row["issystem"].integer(1) != 0;
    des_ = row["des"].text();
    return true;
}

}  // namespace Quillmoor
