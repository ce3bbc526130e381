/*
 * Builds a map place for a group of wild pets from the server's JSON and answers questions about
 * its sweep and its stamp. Reading runs through the base first, then the group, then the lookup of
 * the appearance row. The energy cost and the sweep type are worked out once and kept, while the
 * speciality and the sweep cost look the appearance row up again on each call. The sweep type
 * comes last in reading, since it depends on the star and the leading race.
 */
#include "game/map/poi/PetPOIModel.h"

#include "core/tables/DataManager.h"
#include "game/map/MapManager.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/Speciality.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {
namespace {

/// The energy that a pet costs when its appearance has no row, as the table's own default.
constexpr int kUsualEnergyCost = 6;
/// Up to this quality a species is common.
constexpr int kCommonQuality = 2;
/// The quality of a species that the table lacks.
constexpr int kUnknownQuality = 4;
/// Above this a group has many stars.
constexpr int kFewStars = 2;

}  // namespace

bool PetPOIModel::initWithJson(const Json::Value& value) {
    if (!BasicPOIModel::initWithJson(value)) return false;
    set_modelType(POIModelType::Pet);
    const JsonView place{value};

    pets_ = ObjectVector::create();
    int position = 0;
    for (const JsonView member : place["group"]) {
        if (PetModel* pet = PetModel::createWithJson(member)) {
            pet->set_position(position);
            pets_->push(pet);
        }
        // Counts members that gave no pet as well, so positions match the server's group: if the
        // second of three fails, the two pets kept have positions 0 and 2.
        ++position;
    }

    appearId_ = place["aid"].decimal();
    const AppearModel* appearance = findRow<AppearModel>(appearId_);
    energyCost_ = appearance ? appearance->energyCost() : kUsualEnergyCost;
    majorPetRaceId_ = place["mpid"].text();
    scanId_ = place["scanId"].text();
    mission_ = place["mission"].boolean();
    openDiffStair_ = place["openDiffStair"].integer();
    // The entry is a pair, the id and then the flag. Without it both fields keep the values they
    // had.
    if (const JsonView evolution = place["evolutionPet"]; evolution.exists()) {
        evolutionPetId_ = evolution[0].decimal();
        getEvolutionPet_ = evolution[1].boolean();
    }
    star_ = place["star"].integer();
    sweepType_ = sweepTypeOf();
    return true;
}

// Reads `majorPetRaceId_` and `star_`, so both must be set before the call. The level check comes
// first and outranks stars and quality. Three stars with quality 2 give `ManyStarsCommon`; two
// stars with quality 3 give `FewStarsRare`. A race without a row counts as quality 4 and so as
// rare.
PetPOIModel::SweepType PetPOIModel::sweepTypeOf() const {
    if (currentUserLevel() < MapManager::sweepLevel()) return SweepType::TooLow;
    const RaceModel* race = findRow<RaceModel>(majorPetRaceId_);
    const bool common = (race ? race->quality() : kUnknownQuality) <= kCommonQuality;
    if (star_ > kFewStars) return common ? SweepType::ManyStarsCommon : SweepType::ManyStarsRare;
    return common ? SweepType::FewStarsCommon : SweepType::FewStarsRare;
}

int PetPOIModel::speciality() const {
    const AppearModel* appearance = findRow<AppearModel>(appearId_);
    return appearance ? appearance->speciality() : 0;
}

int PetPOIModel::sweepCost() const {
    const AppearModel* appearance = findRow<AppearModel>(appearId_);
    return appearance ? appearance->sweepCost() : 0;
}

std::string PetPOIModel::specialityTypeName() const {
    // The table's number is cast unchecked. 0, which also stands for a missing appearance, and any
    // number without a case end in the default and give no stamp.
    switch (Speciality{speciality()}) {
        case Speciality::PlaceType: return SpecialityNames::placeType(poiType());
        case Speciality::Province: return SpecialityNames::province();
        case Speciality::EarlyMorning: return "清晨";
        case Speciality::LateNight: return "深夜";
        case Speciality::Weekend: return "周末";
        default: return {};
    }
}

}  // namespace Quillmoor
