/*
 * Fills records from JSON; the text form parses first and then calls the virtual reader, so a
 * subclass's own fields are read as well.
 */
#include "core/records/BasicModel.h"

namespace Quillmoor {

bool BasicModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    id_ = row["id"].id();
    name_ = row["name"].text();
    return true;
}

bool BasicModel::initWithString(const std::string& text) {
    const auto value = parseJson(text);
    return value && initWithJson(*value);
}

}  // namespace Quillmoor
