#pragma once

#include <string>

#include "engine/java/Java.h"

/// The calls into the Java map's fragment and panels. A target that Java does not have (no activity, a null fragment
/// or panel) is skipped, and a question then answers its default. Any thread; nothing is cached.
namespace Quillmoor::MapJava {

using Tavin::Java::Ref;

/// The activity's `getUIFragment()`.
Ref fragment();
/// `UIFragment.getInstance()`.
Ref staticFragment();
/// The fragment's `getMapNormal()`.
Ref normalPanel();
/// `MapViewNormal.getInstance()`.
Ref staticNormalPanel();
/// The fragment's `getMapLongClickView()`.
Ref longClickView();
/// The static fragment's `getMapFlying()`.
Ref flyingPanel();

// The fragment

void showLocation(double first, double second);
/// Metres; 0 when Java cannot answer.
float getFavoriteDistance(double latitude1, double longitude1, double latitude2, double longitude2);
void setAllCityInfo(double physicalLatitude, double physicalLongitude, double virtualLatitude, double virtualLongitude);
void removePOI(int index);
void exitMapForMark();
void showUsersByHandler();
void createUserByHandler(float order, const std::string& avatar, bool male, const std::string& userId, double latitude,
                         double longitude);
void addDaoguanBayHandler(const std::string& ownerIcon, bool ownerMale, const std::string& dojoId, double latitude,
                          double longitude);
void removeDaoguan();
void addMissionQiPaoByHandler();

// The normal panel

void showMessage(const std::string& message);
void asyncUploadFavorite(const std::string& snapshot);
/// Kind 0 accepted, 1 finished.
void showMissionTip(int kind, const std::string& title, const std::string& icon);
void initEnergyInfo();
void setNestBtn();
void setIsGetResponse(bool response);
void runNestAnimationByHandler(const std::string& icon);
void setFriendRedPointByHandler(bool shown);
void setBroadcastTextByHandler(const std::string& text);
void showAskMarketDialogByHandler();
void setWishTextByHandler(const std::string& text);
void setRedPointByHandler(bool shown);

// The long-press view, the travel panel and the mission bubble

void setAroundInfo(const std::string& text);
void setResponse(bool response);
void confirmBrowse();
void addTextViewByHandler(const Ref& bubble, const std::string& title);
void addTextViewByHandler(const Ref& bubble, const std::string& title, const std::string& distance);

// A city that Java passes in

struct CityText {
    std::string address;
    std::string cityName;
    std::string provinceName;
    double latitude = 0;
    double longitude = 0;
};
CityText readCity(const Ref& city);
void setCityLocation(const Ref& city, double latitude, double longitude);
/// The place's point and its names, in that order, and that the city is governed directly.
void setDirectlyGovernedCity(const Ref& city, const CityText& place);

}  // namespace Quillmoor::MapJava
