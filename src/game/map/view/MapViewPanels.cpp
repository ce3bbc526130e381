// The script panels over the map, the travel texts and the favourite save.

#include "core/loading/LoadingManager.h"
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "game/map/bridge/MapJava.h"
#include "game/map/markets/MarketManager.h"
#include "game/map/poi/BasicPOIModel.h"
#include "game/map/view/MapView.h"
#include "game/map/view/PanelsOverTheMap.h"
#include "game/social/bosses/BossManager.h"
#include "net/NetworkResponse.h"

namespace Quillmoor {
namespace {

constexpr int kOverTheMap = 1000;
constexpr double kGrowSeconds = 0.2;

MapManager& map() {
    return *MapManager::getInstance();
}

// Called inside the functions given to showTavin(), so a module is loaded when that function runs
// and not when the panel is asked for.
void addPanel(const std::string& module, const Script::Arguments& arguments = {}) {
    PanelsOverTheMap::add(LuaManager::getInstance()->loadNodeFromFile(module, arguments));
}

}  // namespace

// Panels

void MapView::showWork() {
    LoadingManager::startSmallRun([] { map().showTavin(false, [] { addPanel("gui/ui/lbs/work/WorkPetList"); }); });
}

void MapView::showNest() {
    LoadingManager::startSmallRun([] { map().showTavin(false, [] { addPanel("gui/ui/lbs/NestAll"); }); });
}

void MapView::plane() {
    LoadingManager::startSmallRun([] { map().showTavin(false, [] { addPanel("gui/ui/lbs/PlaneTransfer"); }); });
}

void MapView::showMarket() {
    LoadingManager::startSmallRun([] { map().showTavin(false, [] { addPanel("gui/ui/lbs/LBSMarket.lua"); }); });
}

void MapView::showMissionList() {
    LoadingManager::startSmallRun(
        [] { map().showTavin(false, [] { addPanel("gui/ui/lbs/mission/MissionList.lua"); }); });
}

void MapView::showNearByUser() {
    // Goes straight to the scan without showTavin(), unlike the panels around it.
    LoadingManager::startSmallRun([] { map().scanUser(); });
}

void MapView::showScanTip() {
    LoadingManager::startSmallRun([] { map().showTavin(false, [] { map().scanTip(); }); });
}

void MapView::showUserInfo(const std::string& userId) {
    // The id is captured by value, because the function may run after the caller's string is gone.
    map().showTavin(false, [userId] { addPanel("gui/ui/friend/OtherUserInfo.lua", {userId, true, true}); });
}

void MapView::showDaoguan(const std::string& dojoId) {
    // Refused before showTavin(), so the text goes to the Java map's toast and no panel is loaded.
    if (dojoId.empty()) return showMessage("道馆信息有误, 请刷新游戏");
    map().showTavin(false, [dojoId] { addPanel("gui/ui/lbs/DaoGuan.lua", {dojoId}); });
}

void MapView::showBoss() {
    map().showTavin(false, [] {
        // The boss is looked up when the function runs, so the choice of panel follows the state
        // of that moment. A missing boss and one with an empty boss() both lead to the summon
        // panel.
        const BossModel* boss = BossManager::getInstance()->getBossById("");
        addPanel(boss && !boss->boss().empty() ? "gui/ui/lbs/boss/BossInfo.lua" : "gui/ui/lbs/boss/SummonBoss.lua");
    });
}

void MapView::showNewMarket() {
    // A refusal keeps the market and its marker; the manager has said why on the map.
    MarketManager::getInstance()->getNewMarket([](bool renewed, const std::string& /*message*/) {
        if (!renewed) return;
        // Loaded as soon as the reply is in and held by the lambda's copy, which keeps the node
        // alive until showTavin() runs the function.
        Retained<Node> panel = LuaManager::getInstance()->loadNodeFromFile("gui/ui/lbs/LBSMarket.lua");
        map().showTavin(false, [panel] {
            MapView* view = getInstance();
            view->showNode(panel);
            view->removeClickedPOI();
        });
    });
}

void MapView::showNode(Node* node) {
    Node* scene = Stage::getInstance()->runningScene();
    // Also taken when no scene is running, since the node would have no parent to be added to.
    if (!node || !scene) return PanelsOverTheMap::giveMapBack();
    node->setLocalZOrder(kOverTheMap);
    scene->addChild(node);
    // The node starts at scale 0 and the action below brings it to 1 in 0.2 seconds. BackOut
    // carries it slightly past full size before it settles.
    node->setScale(0);
    // The anchor in the middle makes the panel grow evenly to all sides. With a visible size of
    // 800 by 600 it sits at 400, 300.
    node->setAnchorPoint({0.5F, 0.5F});
    const Size window = Stage::getInstance()->visibleSize();
    node->setPosition({window.width / 2, window.height / 2});
    node->runAction(Actions::eased(Actions::scaleTo(kGrowSeconds, 1), Ease::BackOut));
}

void MapView::showMessage(const std::string& text) {
    MapJava::showMessage(text);
}

void MapView::onEnter() {
    map().loadMapData();
}

// Travel

void MapView::buyTime(const Location& location, int cost) {
    map().confirmTransfer(location, cost, [](NetworkResponse* reply) {
        // Each reply leads to just one of the two Java calls, and any code other than kSuccess
        // counts as a failure.
        if (reply->code() != Network::Code::kSuccess) {
            MapJava::setResponse(true);
        } else {
            MapJava::confirmBrowse();
        }
    });
}

int MapView::getTransferCost(const Location& from, const Location& to) {
    // Takes the current prices and leaves the rule to the overload below, so both callers get the
    // same answer for the same prices.
    return getTransferCost(from, to, MapManager::TravelPrices::current());
}

int MapView::getTransferCost(const Location& from, const Location& to, const MapManager::TravelPrices& prices) {
    const MapManager::TransferCost price =
        MapManager::getTransferCost(from, to, MapManager::distance(from, to), prices);
    logLine("MapView getTransferCost from:%s, to:%s", from.provinceName, to.provinceName);
    // A refused trip and one that needs a ticket return the same value, so a caller cannot tell
    // them apart and must not treat the result as gold before comparing it with kPlaneTicket.
    return price.allowed ? price.cost : MapManager::kPlaneTicket;
}

std::string MapView::getBrowseCostString() {
    return getBrowseCostString(MapManager::TravelPrices::current());
}

// The trip runs from the device's position to the virtual one. With a price of 120 the result is
// "漫游消耗: 120金币"; a refused trip with 2 tickets in hand gives "漫游消耗: 1张机票(拥有2张)".
std::string MapView::getBrowseCostString(const MapManager::TravelPrices& prices) {
    const Location from = map().physicalPos();
    const Location to = map().virtualPos();
    const MapManager::TransferCost price =
        MapManager::getTransferCost(from, to, MapManager::distance(from, to), prices);
    std::string cost;
    if (!price.allowed || price.cost == MapManager::kPlaneTicket) {
        // A refused trip reads as one that needs a ticket.
        cost = formatText("1张机票(拥有%d张)", prices.planeTickets);
    } else {
        cost = formatText("%d金币", price.cost);
        // Only a price in gold is remembered. A trip that is refused or needs a ticket leaves the
        // last cost as it was.
        map().set_lastCost(price.cost);
    }
    return "漫游消耗: " + cost;
}

// Favourites

void MapView::showSaveFavoritePanel(double first, double second, const std::string& name) {
    // The file name is fixed before showTavin() and captured by value, so the panel gets the name
    // that held when the save was asked for.
    const std::string snapshot = MapManager::favoriteSnapshotFile();
    logLine("MapView showSaveFavortitePanel snap : %s", snapshot);
    map().showTavin(false, [this, first, second, name, snapshot] {
        // Zero time left still counts as being at the virtual position; only a negative value
        // falls back to the device's own.
        const Location here = map().virtualTimeLeft() >= 0 ? map().virtualPos() : map().physicalPos();
        // A directly governed city is passed under its province's name. The reference points into
        // the local copy, which outlives the panel call below.
        const std::string& city = here.directGovernedCity ? here.provinceName : here.cityName;
        // Each a value of its own: a name may hold any character.
        addPanel("gui/ui/lbs/Favorite_Save", {name, std::vector{first, second}, here.provinceName, city, snapshot});
        // The newest panel's saving alone is answered.
        ObserverManager::removeObserver(kSaveFavoriteDone);
        // Stays registered after the panel is added, because the saved text comes later by
        // notification. The toast confirms the save; the upload is handed to Java after it.
        ObserverManager::addObserverString(kSaveFavoriteDone, this, [this](const std::string& saved) {
            Utils::Tavin2d::showMessage("收藏成功");
            asyncUploadFavorite(saved);
        });
    });
}

void MapView::asyncUploadFavorite(const std::string& text) {
    MapJava::asyncUploadFavorite(text);
}

float MapView::getFavoriteDistance(const Location& from, const Location& to) {
    // Each point goes in as latitude, then longitude.
    return MapJava::getFavoriteDistance(from.latitude, from.longitude, to.latitude, to.longitude);
}

}  // namespace Quillmoor
