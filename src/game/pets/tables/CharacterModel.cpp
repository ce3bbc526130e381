/*
 * Reads a pet nature from its table row, turning stat factors into percentages and counting those
 * above 100 as the quality.
 */
#include "game/pets/tables/CharacterModel.h"

#include "core/tables/Resources.h"
#include "game/pets/PropertyModel.h"

namespace Quillmoor {

bool CharacterModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["character"].text());
    nameIcon_ = findResource(ResourceKind::CharacterName, row["nameicon"].text());

    property_ = PropertyModel::createWithJson(value);
    quality_ = 0;
    for (const PropertyField field : kStatFields) {
        // A factor of 1.25 becomes 125 and counts; 1 becomes 100 and does not.
        const double percent = property_->get(field) * 100;
        property_->set(percent, field);
        if (percent > 100) ++quality_;
    }
    return true;
}

}  // namespace Quillmoor
