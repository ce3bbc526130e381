/*
 * Fills the mission records from JSON. A table row holds what a mission is, while the player's
 * record holds progress and finds its row by id. The target place goes through a helper that
 * overwrites just the parts present. Measuring a distance stores the metres from which the map's
 * text is then made, so measuring comes first.
 */
#include "game/map/missions/LBSMissionModels.h"

#include "game/map/MapManager.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

constexpr int kMetresInAKilometre = 1000;

}  // namespace

bool LBSMissionConfigModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    pid_ = row["pid"].integer();
    title_ = row["title"].text();
    acceptnpc_ = row["acceptnpc"].text();
    acceptname_ = row["acceptname"].text();
    acceptdes_ = row["acceptdes"].text();
    completedes_ = row["completedes"].text();
    sendnpc_ = row["sendnpc"].text();
    sendname_ = row["sendname"].text();
    senddes_ = row["senddes"].text();
    tips_ = row["tips"].text();
    target_ = row["target"].text();
    star_ = row["star"].integer();
    reward_ = RewardList::createWithJson(row["reward"]);
    // Emptied first, so reading the row again does not mix old types with new.
    targetPois_.clear();
    for (const JsonView type : row["targetpoi"]) targetPois_.insert(type.decimal());
    return true;
}

bool LBSMissionConfigModel::isTargetPOI(const std::string& placeTypeId) const {
    return targetPois_.contains(placeTypeId) || targetPois_.contains(kAnyPlaceType);
}

void MissionTarget::read(JsonView target) {
    // Without a filled array the fields stay as the caller set them, so fallbacks go in before
    // this call.
    if (!target.isArray() || target.empty()) return;
    if (target[0].exists()) placeId = target[0].text();
    if (target[1].exists()) placeName = target[1].text();
    if (target[2][0].exists()) longitude = target[2][0].real();
    if (target[2][1].exists()) latitude = target[2][1].real();
}

bool LBSMissionModel::initWithJson(const Json::Value& value) {
    const JsonView mission{value};
    if (!mission.isObject()) return false;
    BasicModel::initWithJson(value);
    configModel_ = findRow<LBSMissionConfigModel>(id());
    targetCount_ = mission["count"].integer();
    poi_ = mission["poi"].decimal();
    poiName_ = mission["poiname"].text();
    // Seeded with the present values, so a reply with a partial "taskpoi" or none keeps the rest.
    MissionTarget target{targetPoiId_, targetPoiName_, longitude_, latitude_};
    target.read(mission["taskpoi"]);
    targetPoiId_ = target.placeId;
    targetPoiName_ = target.placeName;
    longitude_ = target.longitude;
    latitude_ = target.latitude;
    isScannable_ = false;
    currentDistance_ = 0;
    // Needs targetCount_ already set, since the state comes from comparing the two: 2 of 3 is
    // unfinished, 3 of 3 finished.
    setFinishedCount(mission["num"].integer());
    return true;
}

void LBSMissionModel::setFinishedCount(int count) {
    finishedCount_ = count;
    stat_ = isFinished() ? LBSMissionStat::Finished : LBSMissionStat::Unfinished;
}

int LBSMissionModel::getDistance(double longitude, double latitude) {
    currentDistance_ =
        static_cast<int>(MapManager::distance(static_cast<float>(longitude), static_cast<float>(latitude),
                                              static_cast<float>(longitude_), static_cast<float>(latitude_)));
    return currentDistance_;
}

std::string LBSMissionModel::distanceString() const {
    // 1000 gives "1000米", 1260 gives "1.3公里"; dividing by a double keeps the decimal.
    if (currentDistance_ <= kMetresInAKilometre) return formatText("%d米", currentDistance_);
    return formatText("%.1f公里", currentDistance_ / static_cast<double>(kMetresInAKilometre));
}

bool MissionGoodsModel::initWithJson(const Json::Value& value) {
    ShopGoods::initWithJson(value);
    readItem(value);
    return true;
}

}  // namespace Quillmoor
