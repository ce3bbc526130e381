#include "core/tables/ColorModel.h"

namespace Quillmoor {

bool ColorModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    hexValue_ = row["colorvalue"].text();
    const JsonView channels = row["colorrgb"];
    r_ = channels[0].integer();
    g_ = channels[1].integer();
    b_ = channels[2].integer();
    return true;
}

}  // namespace Quillmoor
