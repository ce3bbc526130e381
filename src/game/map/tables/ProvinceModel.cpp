/*
 * Reads a campaign province and links it to its cities and neighbours. Pictures, the unique pet
 * and the capital are resolved while the row is read. Cities are collected on the first request
 * and then kept, and neighbours are stored as ids and looked up on each call.
 */
#include "game/map/tables/ProvinceModel.h"

#include "core/tables/DataManager.h"
#include "game/pets/tables/RaceModel.h"

namespace Quillmoor {
namespace {

// The three pictures of a province share one icon name and differ only in the folder before it.
std::string pictureOf(const char* folder, JsonView row) {
    return DataManager::getInstance()->getResourceInBundle(ResourceKind::ProvincePicture, folder + row["icon"].text());
}

}  // namespace

bool ProvinceModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    largeImage_ = pictureOf("large/", row);
    highlightImage_ = pictureOf("highlight/", row);
    highlightImageOffset_ = {row["left"].integer(), row["floor"].integer()};
    capitalPosition_ = {row["left1"].integer(), row["floor1"].integer()};
    cloudImage_ = pictureOf("cloud/", row);
    cloudImageOffset_ = {row["leftcloud"].integer(), row["floorcloud"].integer()};
    angle_ = row["angle"].integer();
    description_ = row["describe"].text();
    uniquePet_ = findRow<RaceModel>(row["uniquepet"][0].integer());
    // Without a unique pet this is an empty vector instead of null, so callers can walk it
    // unchecked.
    evolutionPets_ = uniquePet_ ? uniquePet_->getEvolutionNextInObjectVector() : ObjectVector::create();
    boxPosition_ = {row["anchorpoint"][0].real(), row["anchorpoint"][1].real()};
    capital_ = findRow<CityModel>(row["capital"].integer());
    capitalName_ = row["capitalname"].text();
    amapName_ = row["gaodename"].text();
    firstCityId_ = row["firstcity"].decimal();
    // A row read again finds its cities and neighbours anew.
    cities_ = nullptr;
    // The ids are appended below, so a second read without this would list each neighbour twice.
    neighbourIds_.clear();
    for (const JsonView neighbour : row["adjacent"]) neighbourIds_.push_back(neighbour.id());
    return true;
}

ObjectVector* ProvinceModel::cities() {
    const auto liesHere = [this](const CityModel& city) { return city.provinceId() == id(); };
    // Filters the whole city table by province id, once; later calls return the same vector until
    // the row is read again. `firstCity()` goes through here too.
    if (!cities_) cities_ = DataManager::getInstance()->getByFilter<CityModel>(liesHere);
    return cities_;
}

ObjectVector* ProvinceModel::neighbours() const {
    return ObjectVector::create(findRows<ProvinceModel>(neighbourIds_));
}

}  // namespace Quillmoor
