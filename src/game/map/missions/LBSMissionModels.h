#pragma once

#include <set>

#include "game/player/shops/ShopGoods.h"

namespace Quillmoor {

class RewardList;

/// A location mission as the table describes it: who gives it, who receives it, its texts, the place types where it
/// can be done and its reward.
class LBSMissionConfigModel : public Record<LBSMissionConfigModel> {
public:
    static std::string getModelCacheFileName() { return "lbsmission"; }
    /// Stands in the place types for every type.
    static constexpr const char* kAnyPlaceType = "99";

    bool initWithJson(const Json::Value& value) override;

    int pid() const { return pid_; }
    const std::string& title() const { return title_; }
    /// The icon file of the giver.
    const std::string& acceptnpc() const { return acceptnpc_; }
    const std::string& acceptname() const { return acceptname_; }
    const std::string& acceptdes() const { return acceptdes_; }
    const std::string& completedes() const { return completedes_; }
    /// The icon file of the receiver.
    const std::string& sendnpc() const { return sendnpc_; }
    const std::string& sendname() const { return sendname_; }
    const std::string& senddes() const { return senddes_; }
    const std::string& tips() const { return tips_; }
    const std::string& target() const { return target_; }
    /// Picks the colour of the mission's bubble on the map.
    int star() const { return star_; }
    RewardList* reward() const { return reward_; }
    /// The ids of the place types, in decimal.
    const std::set<std::string>& targetPois() const { return targetPois_; }

    bool isTargetPOI(const std::string& placeTypeId) const;

private:
    int pid_ = 0;
    std::string title_;
    std::string acceptnpc_;
    std::string acceptname_;
    std::string acceptdes_;
    std::string completedes_;
    std::string sendnpc_;
    std::string sendname_;
    std::string senddes_;
    std::string tips_;
    std::string target_;
    int star_ = 0;
    Retained<RewardList> reward_;
    std::set<std::string> targetPois_;
};

enum class LBSMissionStat { Unfinished = 0, Finished = 1 };

/// One of the player's location missions: its progress and, for some, the place where it is to be done.
class LBSMissionModel : public Record<LBSMissionModel> {
public:
    /// False for anything but an object.
    bool initWithJson(const Json::Value& value) override;

    /// Null when the table has no row of this id.
    LBSMissionConfigModel* configModel() const { return configModel_; }
    LBSMissionStat stat() const { return stat_; }
    int targetCount() const { return targetCount_; }
    int finishedCount() const { return finishedCount_; }
    /// The place type, in decimal.
    const std::string& poi() const { return poi_; }
    const std::string& poiName() const { return poiName_; }
    const std::string& targetPoiName() const { return targetPoiName_; }
    /// Empty for a mission that is done at any place of its types.
    const std::string& targetPoiId() const { return targetPoiId_; }
    // Of the target place, in degrees.
    double longitude() const { return longitude_; }
    double latitude() const { return latitude_; }
    bool isScannable() const { return isScannable_; }
    void set_isScannable(bool scannable) { isScannable_ = scannable; }
    /// Metres from the point last measured against.
    int currentDistance() const { return currentDistance_; }
    void set_currentDistance(int metres) { currentDistance_ = metres; }

    /// Reaching the target finishes the mission; falling short makes it unfinished again.
    void setFinishedCount(int count);
    bool isFinished() const { return finishedCount_ >= targetCount_; }
    /// Whole metres from the point to the target, as the Java map measures them; kept as `currentDistance`.
    int getDistance(double longitude, double latitude);
    /// `currentDistance` as the map shows it: metres up to a kilometre, kilometres beyond.
    std::string distanceString() const;

private:
    Retained<LBSMissionConfigModel> configModel_;
    LBSMissionStat stat_ = LBSMissionStat::Unfinished;
    int targetCount_ = 0;
    int finishedCount_ = 0;
    std::string poi_;
    std::string poiName_;
    std::string targetPoiName_;
    std::string targetPoiId_;
    double longitude_ = 0;
    double latitude_ = 0;
    bool isScannable_ = false;
    int currentDistance_ = 0;
};

/// An offer of the mission shop, with the item that it gives.
class MissionGoodsModel : public Record<MissionGoodsModel, ShopGoods> {
public:
    static std::string getModelCacheFileName() { return "missionmerchant"; }

    bool initWithJson(const Json::Value& value) override;
};

/// The target of a mission as the server writes it, [place id, place name, [longitude, latitude]]: each part that
/// is there replaces the one given.
struct MissionTarget {
    std::string placeId;
    std::string placeName;
    double longitude = 0;
    double latitude = 0;

    void read(JsonView target);
};

}  // namespace Quillmoor
