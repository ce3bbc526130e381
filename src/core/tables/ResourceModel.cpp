/*
 * Reads a folder's path from its row of the "resource" table.
 */
#include "core/tables/ResourceModel.h"

namespace Quillmoor {

bool ResourceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    path_ = JsonView{value}["path"].text();
    return true;
}

}  // namespace Quillmoor
