/*
 * Wraps the methods of the Java map in plain C++ functions, so that callers need no method names
 * or signatures. The first functions find a target, either from the activity through its fragment
 * or from a class's static getInstance; the others make one call on such a target. Targets are
 * looked up again for each call, so a fragment or panel that Java has replaced is not kept in use.
 * Names and signatures are strings resolved at run time, so a change on the Java side must be
 * repeated here by hand.
 */
#include "game/map/bridge/MapJava.h"

#include "engine/java/Activity.h"

namespace Quillmoor::MapJava {
namespace {

using Tavin::Java::Class;

// Class names are written with slashes, as JNI expects. They serve the calls that have no object
// to start from: the static getInstance methods and the LatLng constructor.
constexpr Class kFragment{"cn/orvelle/app/UIFragment"};
constexpr Class kNormalPanel{"cn/orvelle/app/MapViewNormal"};
constexpr Class kPoint{"com/google/android/gms/maps/model/LatLng"};

}  // namespace

// Needs the activity, and gives a null reference when there is none.
Ref fragment() {
    return Tavin::Java::activity().call<Ref>("getUIFragment", "()Lcn/orvelle/app/UIFragment;");
}

// Does not go through the activity, so it depends only on what the Java class itself returns.
Ref staticFragment() {
    return kFragment.call<Ref>("getInstance", "()Lcn/orvelle/app/UIFragment;");
}

// Takes two steps, activity to fragment to panel, and comes out null if either is missing.
Ref normalPanel() {
    return fragment().call<Ref>("getMapNormal", "()Lcn/orvelle/app/MapViewNormal;");
}

// Reaches the panel without a fragment, so it can answer where normalPanel cannot, and the two
// need not agree at every moment.
Ref staticNormalPanel() {
    return kNormalPanel.call<Ref>("getInstance", "()Lcn/orvelle/app/MapViewNormal;");
}

Ref longClickView() {
    return fragment().call<Ref>("getMapLongClickView", "()Lcn/orvelle/app/MapLongClick;");
}

// Starts from the static fragment, whereas longClickView starts from the activity's.
Ref flyingPanel() {
    return staticFragment().call<Ref>("getMapFlying", "()Lcn/orvelle/app/MapViewFlying;");
}

void showLocation(double first, double second) {
    fragment().call("showLocation", "(DD)V", first, second);
}

float getFavoriteDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
    // The fallback is also a valid distance, so a caller cannot tell a missing fragment from two
    // equal points.
    return fragment().callOr(0.0F, "getFavoriteDistance", "(DDDD)F", latitude1, longitude1, latitude2, longitude2);
}

void setAllCityInfo(double physicalLatitude, double physicalLongitude, double virtualLatitude,
                    double virtualLongitude) {
    // Four doubles in a row fit the signature in any order, so the physical pair must be kept
    // ahead of the virtual one by hand.
    staticFragment().call("setAllCityInfo", "(DDDD)V", physicalLatitude, physicalLongitude, virtualLatitude,
                          virtualLongitude);
}

void removePOI(int index) {
    staticFragment().call("removePOI", "(I)V", index);
}

void exitMapForMark() {
    staticFragment().call("exitMapForMark", "()V");
}

void showUsersByHandler() {
    staticFragment().call("showUsersByHandler", "()V");
}

void createUserByHandler(float order, const std::string& avatar, bool male, const std::string& userId, double latitude,
                         double longitude) {
    // The order travels as a float, F in the signature; passing an int or a double there would not
    // match the Java method.
    staticFragment().call("createUserByHandler", "(FLjava/lang/String;ZLjava/lang/String;DD)V", order, avatar, male,
                          userId, latitude, longitude);
}

void addDaoguanBayHandler(const std::string& ownerIcon, bool ownerMale, const std::string& dojoId, double latitude,
                          double longitude) {
    // The two strings are the owner's icon and the dojo's id, with the boolean between them.
    staticFragment().call("addDaoguanBayHandler", "(Ljava/lang/String;ZLjava/lang/String;DD)V", ownerIcon, ownerMale,
                          dojoId, latitude, longitude);
}

void removeDaoguan() {
    staticFragment().call("removeDaoguan", "()V");
}

void addMissionQiPaoByHandler() {
    staticFragment().call("addMissionQiPaoByHandler", "()V");
}

void showMessage(const std::string& message) {
    // This call and the next two go through the activity's fragment; the panel calls after them
    // use the static instance.
    normalPanel().call("showMessage", "(Ljava/lang/String;)V", message);
}

void asyncUploadFavorite(const std::string& snapshot) {
    normalPanel().call("asyncUploadFavorite", "(Ljava/lang/String;)V", snapshot);
}

void showMissionTip(int kind, const std::string& title, const std::string& icon) {
    normalPanel().call("showMissionTip", "(ILjava/lang/String;Ljava/lang/String;)V", kind, title, icon);
}

void initEnergyInfo() {
    staticNormalPanel().call("initEnergyInfo", "()V");
}

void setNestBtn() {
    staticNormalPanel().call("setNestBtn", "()V");
}

void setIsGetResponse(bool response) {
    staticNormalPanel().call("setIsGetResponse", "(Z)V", response);
}

void runNestAnimationByHandler(const std::string& icon) {
    staticNormalPanel().call("runNestAnimationByHandler", "(Ljava/lang/String;)V", icon);
}

void setFriendRedPointByHandler(bool shown) {
    staticNormalPanel().call("setFriendRedPointByHandler", "(Z)V", shown);
}

void setBroadcastTextByHandler(const std::string& text) {
    staticNormalPanel().call("setBroadcastTextByHandler", "(Ljava/lang/String;)V", text);
}

void showAskMarketDialogByHandler() {
    staticNormalPanel().call("showAskMarketDialogByHandler", "()V");
}

void setWishTextByHandler(const std::string& text) {
    staticNormalPanel().call("setWishTextByHandler", "(Ljava/lang/String;)V", text);
}

void setRedPointByHandler(bool shown) {
    staticNormalPanel().call("setRedPointByHandler", "(Z)V", shown);
}

void setAroundInfo(const std::string& text) {
    longClickView().call("setAroundInfo", "(Ljava/lang/String;)V", text);
}

void setResponse(bool response) {
    // Sets the flying panel's own flag, apart from setIsGetResponse, which goes to the normal
    // panel.
    flyingPanel().call("setResponse", "(Z)V", response);
}

void confirmBrowse() {
    flyingPanel().call("confirmBrowse", "()V");
}

// The bubble is the caller's reference and is used directly, with no lookup.
void addTextViewByHandler(const Ref& bubble, const std::string& title) {
    bubble.call("addTextViewByHandler", "(Ljava/lang/String;)V", title);
}

void addTextViewByHandler(const Ref& bubble, const std::string& title, const std::string& distance) {
    // Java has two methods of this name, and the second string in the signature is what selects
    // this one.
    bubble.call("addTextViewByHandler", "(Ljava/lang/String;Ljava/lang/String;)V", title, distance);
}

// Copies all of it into C++ values, so the result stays usable after the Java reference is gone.
CityText readCity(const Ref& city) {
    CityText text;
    text.address = city.call<std::string>("getAddress", "()Ljava/lang/String;");
    text.cityName = city.call<std::string>("getCityName", "()Ljava/lang/String;");
    text.provinceName = city.call<std::string>("getProvinceName", "()Ljava/lang/String;");
    const Ref point = city.call<Ref>("getLocation", "()Lcom/google/android/gms/maps/model/LatLng;");
    // LatLng offers its coordinates as public fields, so they are read as fields and not through
    // getters.
    text.latitude = point.field<double>("latitude");
    text.longitude = point.field<double>("longitude");
    return text;
}

void setCityLocation(const Ref& city, double latitude, double longitude) {
    // The fields of a LatLng are final, so a new point is built and set in place of the old one.
    city.call("setLocation", "(Lcom/google/android/gms/maps/model/LatLng;)V",
              kPoint.construct("(DD)V", latitude, longitude));
}

void setDirectlyGovernedCity(const Ref& city, const CityText& place) {
    setCityLocation(city, place.latitude, place.longitude);
    city.call("setProvinceName", "(Ljava/lang/String;)V", place.provinceName);
    city.call("setCityName", "(Ljava/lang/String;)V", place.cityName);
    city.call("setAddressInfo", "(Ljava/lang/String;)V", place.address);
    // Set whatever the names are; deciding that the place is such a city is up to the caller.
    city.call("setDirectGovernedCity", "(Z)V", true);
}

}  // namespace Quillmoor::MapJava
