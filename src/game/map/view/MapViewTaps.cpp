// What a tap on a marker opens or asks, by the kind of its place.

#include <cmath>

#include "core/loading/LoadingManager.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/tables/SettingModel.h"
#include "engine/scene/Stage.h"
#include "game/map/poi/EventPOIModel.h"
#include "game/map/poi/MallPOIModel.h"
#include "game/map/poi/MissionPOIModel.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/poi/PlainPOIModels.h"
#include "game/map/view/MapView.h"
#include "game/map/view/PanelsOverTheMap.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/events/EventManager.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/bosses/BossManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkResponse.h"

namespace Quillmoor {
namespace {

/// What must hold before a pet place is swept.
constexpr SettingId kSweepConditions{10012};
/// The quick-buy panel's page that a refused sweep opens.
constexpr int kQuickBuySweep = 2;
constexpr int kOverTheMap = 1000;
/// The soul panel's page for a soul just found.
constexpr int kSoulJustFound = 2;
/// The mission dialog's page for a mission offered.
constexpr int kMissionOffered = 1;
/// A treasure's latitude is set to 0 once it has been asked for.
constexpr double kTakenTreasure = 0.00001;

constexpr const char* kSweepRequest = "scan/sweep";
constexpr const char* kSoulRequest = "boss/addSoul";
constexpr const char* kTreasureRequest = "union/findTreasure";

MapManager& map() {
    return *MapManager::getInstance();
}

LuaManager& scripts() {
    return *LuaManager::getInstance();
}

/// The reward list of a reply; null when the data holds none that can be read.
RewardList* rewardsOf(NetworkResponse* reply) {
    // Anything but an array under "reward" gives null. Both callers take null as a failed request
    // and give the map back.
    const JsonView rewards = reply->data()["reward"];
    return rewards.isArray() ? RewardList::createWithJson(rewards) : nullptr;
}

}  // namespace

// Searches the annotations one by one for the index. An unknown index, such as a nest's, opens
// nothing and leaves the last selection as it was.
void MapView::didSelectAnnotationView(int index) {
    for (const auto& annotation : annotations_) {
        if (annotation->getIndex() != index) continue;
        // Set before the panel opens, because removeClickedPOI() later finds the marker to take
        // off by this value alone.
        selectedPoiIndex_ = index;
        logLine("************ poiIndex:%d", index);
        // Held by the task: the next push lets go of the annotation, and the task may run after it.
        Retained<BasicPOIModel> place = annotation->model();
        // The place was taken earlier and removeClickedPOI() let go of it. Stopping before
        // showTavin() leaves the player on the map.
        if (!place) {
            logLine("didSelectAnnotationView basic_poi is nullptr");
            return;
        }
        // Both lambdas hold their own copy of the retained place, as the inner one may run after
        // the outer one has ended.
        LoadingManager::startSmallRun(
            [place] { map().showTavin(false, [place] { getInstance()->showAnnotationDetailView(place); }); });
        return;
    }
}

// By now the tap has gone through showTavin(), so a case that opens nothing must call
// giveMapBack(). A break, as after a failed cast, leads to the log and that call at the end.
void MapView::showAnnotationDetailView(BasicPOIModel* place) {
    if (!place) return;
    switch (place->modelType()) {
        case POIModelType::Pet: {
            auto* pet = dynamic_cast<PetPOIModel*>(place);
            if (!pet) break;
            // A place of this type is swept by a request at once, without the pet panel. The check
            // comes before pushObject(), so nothing is handed to the scripts for it.
            if (pet->sweepType() == PetPOIModel::SweepType::ManyStarsCommon) return sweep(*pet);
            // Pushed before the script is loaded, so that the object is already there when the
            // script runs. The event and mall cases keep the same order.
            scripts().pushObject("[model]POI", pet);
            Node* node = scripts().loadNodeFromFile("gui/ui/lbs/Pet");
            logLine("****************:to enter pet");
            return showNode(node);
        }
        case POIModelType::Event:
            scripts().pushObject("[model]EventPOI", place);
            return showNode(scripts().loadNodeFromFile("gui/ui/lbs/Event"));
        // updatePOI() keeps no annotation for a nest, so a tap by index does not lead here; a
        // direct call just gives the map back.
        case POIModelType::Nest: logLine("****************:to enter nest"); return PanelsOverTheMap::giveMapBack();
        case POIModelType::Mall:
            scripts().pushObject("[model]MallPOI", place);
            return showNode(scripts().loadNodeFromFile("gui/ui/mall/MysteryMall"));
        case POIModelType::Market: {
            const auto* market = dynamic_cast<const MarketPOIModel*>(place);
            if (!market) break;
            // The type is a plain number compared with the enum's values. One that is neither Ask
            // nor Panel gives the map back.
            if (market->marketPoiType() == static_cast<int>(MarketPOIModel::Opening::Ask)) return showAskMarketDialog();
            if (market->marketPoiType() == static_cast<int>(MarketPOIModel::Opening::Panel))
                return showNode(scripts().loadNodeFromFile("gui/ui/lbs/LBSMarket.lua"));
            return PanelsOverTheMap::giveMapBack();
        }
        case POIModelType::Mission: {
            const auto* mission = dynamic_cast<const MissionPOIModel*>(place);
            if (!mission) break;
            // The script takes its arguments by position, so their order must match it. Longitude
            // goes before latitude here, the reverse of most calls in this view.
            return showNode(scripts().loadNodeFromFile(
                "gui/ui/lbs/mission/MissionDialog",
                {kMissionOffered, mission->missionId(), mission->poiName(), mission->targetPoiName(),
                 mission->targetLongitude(), mission->targetLatitude()}));
        }
        case POIModelType::MissionDelivery: {
            const auto* mission = dynamic_cast<const MissionPOIModel*>(place);
            if (!mission) break;
            return showNode(scripts().loadNodeFromFile("gui/ui/lbs/mission/DeliverMissionFinish.lua",
                                                       {mission->missionId(), mission->targetPoiName()}));
        }
        case POIModelType::PetTrain: {
            const auto* training = dynamic_cast<const PetTrainPOIModel*>(place);
            if (!training) break;
            return showNode(scripts().loadNodeFromFile("gui/ui/lbs/pettrain/TrainBasePanel.lua",
                                                       {training->trainId(), training->poiName()}));
        }
        case POIModelType::WorkPlace:
            // Needs only the id from the base class, so there is no cast that could fail.
            return showNode(scripts().loadNodeFromFile("gui/ui/lbs/work/WorkPlace.lua", {place->id()}));
        case POIModelType::BossSoul: {
            const auto* soul = dynamic_cast<const BossPOIModel*>(place);
            if (!soul) break;
            return addSoul(soul->bossSoulId());
        }
        case POIModelType::Treasure: return findTreasure(*place);
        // Listed by name instead of a default, which lets the compiler warn when a new kind has no
        // case.
        case POIModelType::None: break;
    }
    logLine("****************:to enter nothing");
    PanelsOverTheMap::giveMapBack();
}

void MapView::sweep(const PetPOIModel& pet) {
    const SettingModel* setting = SettingModel::find(kSweepConditions);
    const ConditionList* conditions = setting ? setting->getConditionList() : nullptr;
    // A missing setting or a setting without a condition list counts as no condition, and the
    // sweep goes ahead. When the check fails, the quick-buy panel opens and no request is sent.
    if (conditions && !conditions->check()) {
        map().showTavin(false, [] {
            PanelsOverTheMap::add(scripts().loadNodeFromFile("gui.ui.buy.QuickBuy", {kQuickBuySweep}), kOverTheMap);
        });
        return;
    }
    // A refused sweep is dropped without a word; a sweep takes no marker away.
    NetworkManager::getInstance()->get(
        kSweepRequest, {{"aid", pet.appearId()}, {"scanId", pet.scanId()}}, [](NetworkResponse* reply) {
            if (!reply->succeeded()) return PanelsOverTheMap::giveMapBack();
            RewardList* rewards = rewardsOf(reply);
            if (!rewards) return PanelsOverTheMap::giveMapBack();
            // The rewards are received before the panel is loaded, so they do not depend on the
            // panel opening.
            rewards->recieveRewards();
            scripts().pushObject("[model]LBSSweepReward", rewards);
            // The lambda captures nothing; the script gets the rewards through the object pushed
            // just before.
            map().showTavin(false, [] {
                getInstance()->showNode(scripts().loadNodeFromFile("gui/ui/lbs/Sweep", {true}));
                // Comes after the rewards were received, which may have changed what it checks,
                // and after the sweep panel was put up.
                EventManager::checkUserUpgrade();
            });
        });
}

void MapView::addSoul(const std::string& bossSoulId) {
    // The id is captured by value, because the reply arrives after this method has returned.
    NetworkManager::getInstance()->get(kSoulRequest, {{"soul", bossSoulId}}, [bossSoulId](NetworkResponse* reply) {
        MapView* view = getInstance();
        // A reply that succeeds but holds no data is handled like a refusal: the map comes back
        // and the reply's message is shown.
        if (!reply->succeeded() || reply->data().isNull()) {
            PanelsOverTheMap::giveMapBack();
            return view->showMessage(reply->message());
        }
        // The boss data is updated before the panel is loaded, so the script already finds the new
        // state.
        BossManager::getInstance()->initWithJson(reply->data());
        view->showNode(scripts().loadNodeFromFile("gui/ui/lbs/boss/SoulInfo.lua", {bossSoulId, kSoulJustFound}));
        // Answered by the handler from the constructor, which calls removeClickedPOI(). It is
        // posted only on success, so the marker of a refused soul stays on the map and can be
        // tapped again.
        ObserverManager::postMessage(kRemovePOI);
    });
}

void MapView::findTreasure(BasicPOIModel& treasure) {
    // A latitude of 31.2 passes and the request is sent. After the line below it is 0, so the next
    // tap stops here and only gives the map back.
    if (std::abs(treasure.latitude()) < kTakenTreasure) return PanelsOverTheMap::giveMapBack();
    // Asked for once: a second tap finds it taken, whatever the server answers.
    treasure.set_latitude(0);
    // The callback does not capture the treasure, since the place may be gone when the reply
    // comes. The id is read now, while the reference is still valid.
    NetworkManager::getInstance()->get(kTreasureRequest, {{"id", treasure.id()}}, [](NetworkResponse* reply) {
        if (!reply->succeeded()) {
            PanelsOverTheMap::giveMapBack();
            return getInstance()->showMessage(reply->message());
        }
        RewardList* rewards = rewardsOf(reply);
        // A reply without readable rewards gives the map back and shows a message. Nothing is
        // received and kRemovePOI is not posted.
        if (!rewards) {
            PanelsOverTheMap::giveMapBack();
            Utils::Tavin2d::showMessage("数据出错");
            return;
        }
        rewards->recieveRewards();
        scripts().pushObject("[model]LBSTreasureReward", rewards);
        map().showTavin(false, [] {
            getInstance()->showNode(scripts().loadNodeFromFile("gui/ui/guild/TreasureReward"));
            // Posted in the same function that shows the panel, so the marker goes only once
            // showTavin() has run it.
            ObserverManager::postMessage(kRemovePOI);
        });
    });
}

}  // namespace Quillmoor
