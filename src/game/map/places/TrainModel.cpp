/*
 * Reads one training row, keeping its place types as numbers.
 */
#include "game/map/places/TrainModel.h"

namespace Quillmoor {

bool TrainModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    attributes_ = row["attributes"].integer();
    pois_ = row["poi"].integers();
    trainingtype_ = row["trainingtype"].text();
    // Cleared so that a second read still leaves exactly four texts, in key order.
    depicts_.clear();
    for (const char* key : {"des1", "des2", "des3", "des4"}) depicts_.push_back(row[key].text());
    return true;
}

}  // namespace Quillmoor
