/*
 * Fills a sound's `des` and `path` from its JSON row, after BasicModel has read the same row.
 */
#include "core/services/SoundResourceModel.h"

namespace Quillmoor {

bool SoundResourceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    des_ = row["des"].text();
    path_ = row["path"].text();
    return true;
}

}  // namespace Quillmoor
