// The view's annotations, the notifications it answers and the indicators of the Java map's normal panel.

#include "game/map/view/MapView.h"

#include "game/map/bridge/MapJava.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/places/NestTables.h"
#include "game/map/poi/NestPOIModel.h"
#include "game/social/mail/MailTables.h"
#include "game/social/wishes/WishManager.h"
#include "game/social/wishes/WishModels.h"

namespace Quillmoor {
namespace {

constexpr const char* kMissionAccept = "MissionAccept";
constexpr const char* kNearFriendRedPoint = "updateLBSNearFriendRedPoint";
constexpr const char* kUpdateWishButtonState = "UpdateWishButtonState";

bool isOnMap() {
    return MapManager::getInstance()->isOnMap();
}

}  // namespace

// Each handler is registered with this view as its listener. Those for missions and the friend
// button ask isOnMap() first, so what arrives off the map is dropped and not kept for later. The
// closing publishForJava() also starts the copying on each frame.
MapView::MapView() {
    ObserverManager::addObserver(kRemovePOI, this, [this] {
        logLine("MapView observer removePOI");
        removeClickedPOI();
    });
    ObserverManager::addObserverString(kMissionAccept, this, [this](const std::string& missionId) {
        if (isOnMap()) showMissionTip(missionId, MissionTip::Accepted);
    });
    ObserverManager::addObserver(LBSMissionManager::kRefreshMissionButton, this, [this] {
        if (isOnMap()) refreshMissionButton();
    });
    ObserverManager::addObserverString(LBSMissionManager::kMissionFinished, this, [this](const std::string&) {
        if (isOnMap()) refreshMissionButton();
    });
    ObserverManager::addObserverString(NoticeModel::kNewNotification, this,
                                       [this](const std::string& text) { showBroadcast(text); });
    ObserverManager::addObserver(kNearFriendRedPoint, this, [this] {
        if (isOnMap()) refreshFriendButton();
    });
    // The wish text and the friend button's red point both come from myWish(), so one notification
    // has to refresh the two together.
    ObserverManager::addObserver(kUpdateWishButtonState, this, [this] {
        updateWishState();
        refreshFriendButton();
    });
    // Posted by showUsers() once the last avatar of a reply has answered.
    ObserverManager::addObserver(kShowUsers, this, [] { MapJava::showUsersByHandler(); });
    // The bubble may be asked for before the first push has come.
    publishForJava();
}

// Annotations

void MapView::updatePOI(BasicPOIModel* place, int index) {
    // A nest gets no annotation, so didSelectAnnotationView() finds nothing under its index and
    // rescanWarning() never meets it.
    if (!place || place->modelType() == POIModelType::Nest) return;
    auto annotation = std::make_unique<POIMapAnnotation>();
    annotation->initWithModel(place);
    annotation->setIndex(index);
    // The model and the index are set before this move, since the local pointer is empty after it.
    annotations_.push_back(std::move(annotation));
    publishForJava();
}

void MapView::clearPoiVector() {
    annotations_.clear();
    publishForJava();
}

// The annotation stays in the list without its place. A later tap still finds the index, sees a
// null model and stops there.
void MapView::removeClickedPOI() {
    MapJava::removePOI(selectedPoiIndex_);
    for (const auto& annotation : annotations_) {
        if (annotation->getIndex() == selectedPoiIndex_) annotation->releaseModel();
    }
    // Must follow the release: rescanWarning() skips an annotation without a place, so a rare pet
    // just taken no longer causes the warning.
    publishForJava();
}

// Indicators

void MapView::refreshEnergy() {
    MapJava::initEnergyInfo();
}

void MapView::refreshNest() {
    MapJava::setNestBtn();
}

void MapView::setIsGetResponse(bool response) {
    MapJava::setIsGetResponse(response);
}

void MapView::exitMapForMarker() {
    MapJava::exitMapForMark();
}

void MapView::showAskMarketDialog() {
    MapJava::showAskMarketDialogByHandler();
}

void MapView::runNestAnimation(BasicPOIModel* nest) {
    // The cast gives null for a null pointer as well as for another kind of place, so both end
    // here without a call to Java.
    const auto* place = dynamic_cast<const NestPOIModel*>(nest);
    if (const NestPOIDataModel* kind = place ? place->data() : nullptr)
        MapJava::runNestAnimationByHandler(kind->mapIcon());
}

void MapView::refreshFriendButton() {
    const WishModel* wish = WishManager::getInstance()->myWish();
    MapJava::setFriendRedPointByHandler(wish && wish->isFinish() > 0);
}

void MapView::updateWishState() {
    const WishModel* wish = WishManager::getInstance()->myWish();
    // Without a wish the text is "空缺中". With isFinish() at 1 it is "已完成" and the red point is on;
    // at 0 the text is empty and the red point is off.
    MapJava::setWishTextByHandler(!wish ? "空缺中" : wish->isFinish() >= 1 ? "已完成" : "");
}

void MapView::refreshMissionButton() {
    MapJava::setRedPointByHandler(LBSMissionManager::getInstance()->finishedMissionCount() != 0);
}

void MapView::showBroadcast(const std::string& text) {
    if (isOnMap()) MapJava::setBroadcastTextByHandler(text);
}

// Missions

void MapView::showMissionTip(const std::string& missionId, MissionTip kind) {
    const LBSMissionConfigModel* row = LBSMissionManager::getMissionConfig(missionId);
    // An id without a config row shows no tip, as there is neither title nor icon to take from it.
    if (!row) return;
    MapJava::showMissionTip(static_cast<int>(kind), row->title(), "icon/lbsmission/" + row->acceptnpc() + ".png");
}

void MapView::showMissionFinishView() {
    LBSMissionManager* missions = LBSMissionManager::getInstance();
    // Each pop takes one id from the manager and an empty id ends the loop. An id whose row is
    // missing is used up without a tip.
    for (std::string id = missions->popMissionFinishEvent(); !id.empty(); id = missions->popMissionFinishEvent()) {
        showMissionTip(id, MissionTip::Finished);
    }
}

}  // namespace Quillmoor
