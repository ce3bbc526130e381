/*
 * Reads the scan rules and the score hints, and builds the icon of what a rule finds.
 * `getIconNode` picks a builder by the rule's type, and that builder treats `pid_` as an id in the
 * table that suits the type. A pet's icon goes from the appearance to its race and may carry a
 * stamp with the speciality's text.
 */
#include "game/map/tables/ScanModel.h"

#include "core/config/Config.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/Tiles.h"
#include "game/map/places/NestTables.h"
#include "game/map/tables/AppearModel.h"
#include "game/map/tables/Speciality.h"
#include "game/pets/tables/RaceModel.h"

namespace Quillmoor {
namespace {

constexpr const char* kStamp = "resource/images/LBS/ShengFenYinZhang.png";
constexpr Vec2 kStampAt{80, 80};
/// Degrees, counter-clockwise.
constexpr float kStampTilt = -15;
constexpr float kStampFontSize = 19;
constexpr int kStampOutlineWidth = 1;
/// The middle of the stamp's picture.
constexpr Vec2 kStampTextAt{30, 37};

/// The speciality's stamp, tilted over the tile's upper right corner.
Node* stampOf(const std::string& text) {
    ImageView* stamp = ImageView::create(kStamp);
    stamp->setPosition(kStampAt);
    stamp->setRotation(kStampTilt);
    Text* label = Text::create(text, Config::Font::cch, kStampFontSize);
    label->setOutline(Colors::Red, kStampOutlineWidth);
    label->setPosition(kStampTextAt);
    stamp->addChild(label);
    return stamp;
}

}  // namespace

bool ScanModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    type_ = row["type"].integer();
    pid_ = row["pid"].integer();
    des_ = row["des"].text();
    // Only the first place type of the list is kept; the stamp's text is looked up from it.
    poiType_ = row["poi"][0].id();
    lock_ = row["lock"].integer();
    init_ = row["init"].real();
    original_ = row["original"].integer();
    inte_ = row["inte"].integer();
    local_ = row["local"].integer();
    corona_ = row["corona"].integer();
    appear_ = row["appear"].integer();
    return true;
}

std::string ScanModel::specialityTypeName() const {
    // `pid_` is taken as an appearance id whatever the rule's type is. A missing row counts as 0,
    // so it gives an empty text without a warning.
    const AppearModel* appearance = findRow<AppearModel>(pid_);
    switch (Speciality{appearance ? appearance->speciality() : 0}) {
        case Speciality::None: return {};
        case Speciality::PlaceType: return SpecialityNames::placeType(poiType_);
        case Speciality::Province: return SpecialityNames::province();
        // Early morning, late night and weekend land here too, although `PetPOIModel` has texts
        // for them: the scan icon then gets no stamp and the log a warning.
        default: logLine("[Warning][ScanModel::specialityTypeName] Unhandled type"); return {};
    }
}

Node* ScanModel::getIconNode() const {
    // The cast lets through numbers that `Kind` doesn't name; the default turns them into null, so
    // callers must expect no icon.
    switch (Kind{type_}) {
        case Kind::Pet: return petIconNode();
        case Kind::Nest: return nestIconNode();
        default: return nullptr;
    }
}

Node* ScanModel::petIconNode() const {
    const AppearModel* appearance = findRow<AppearModel>(pid_);
    // Two lookups in a row, from the rule to the appearance and from there to the race. A gap at
    // either step ends in null at the next line.
    RaceModel* race = appearance ? findRow<RaceModel>(appearance->raceId()) : nullptr;
    if (!race) return nullptr;
    Node* tile = Tiles::get().race(JingLingTouXiangType::WithFaction, race);
    if (!tile) return nullptr;
    // The stamp is optional: an empty text leaves the tile plain and still returns it.
    if (const std::string stamp = specialityTypeName(); !stamp.empty()) tile->addChild(stampOf(stamp));
    tile->setScale(0.8F);
    tile->setPosition({10, 10});
    return tile;
}

// Here `pid_` is the id of a nest's row, not of an appearance.
Node* ScanModel::nestIconNode() const {
    const NestPOIDataModel* nest = findRow<NestPOIDataModel>(pid_);
    if (!nest) return nullptr;
    ImageView* icon = ImageView::create(nest->mapIcon());
    icon->setAnchorPoint({0, 0});
    icon->setPosition({9, 10});
    return icon;
}

bool ScanTipModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    // The range is a pair, the least score and then the bound above it.
    minScore_ = row["score"][0].integer();
    maxScore_ = row["score"][1].integer();
    description_ = row["des"].text();
    return true;
}

ScanTipModel* ScanTipModel::findByScore(int score) {
    for (ScanTipModel* row : DataManager::getInstance()->getAll<ScanTipModel>()) {
        // The upper bound is left out so that bands can meet without overlapping: with 0 to 10 and
        // 10 to 20, a score of 10 falls in the second. A row whose bounds are equal matches no
        // score.
        if (row->minScore() <= score && score < row->maxScore()) return row;
    }
    return nullptr;
}

}  // namespace Quillmoor
