// AppController: which screen each feature opens.

#include "app/AppController.h"
#include "core/loading/LoadingManager.h"
#include "core/script/LuaManager.h"
#include "core/sdk/SDKManager.h"
#include "engine/scene/Stage.h"
#include "game/map/MapManager.h"
#include "screens/equipment/EquipmentScene.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/skills/SkillScene.h"

namespace Quillmoor {
namespace {

/// Feature 501 opens the pet screen's view 1, and so on to 505.
constexpr int kPetScreenFeatures = 500;
/// Feature 601 opens the equipment screen's view 1, and so on to 604.
constexpr int kEquipmentScreenFeatures = 600;
/// Feature 701 opens the skill screen's tab 1, and so on to 703.
constexpr int kSkillScreenFeatures = 700;
/// The pictures that the skill screen shares with others, loaded before it is built.
constexpr const char* kSharedSheet = "ui/plist/share.plist";

/// Makes a screen, or null when its script fails or its layout does not load.
using ScreenMaker = std::function<Node*()>;

void add(const std::string& module, const Script::Arguments& arguments = {}) {
    LuaManager::getInstance()->addNodeToScene(module, arguments);
}

void show(const std::string& module, const Script::Arguments& arguments = {}) {
    LuaManager::getInstance()->showNode(module, arguments);
}

/// For a screen that is slow to build. The pictures are loaded first.
void addBehindSpinner(ScreenMaker makeScreen, const std::vector<std::string>& pictures = {}) {
    LoadingManager* run = LoadingManager::newInstance(LoadingType::Small);
    run->addImageTask(pictures);
    run->addTask([makeScreen = std::move(makeScreen)](LoadingTask* step) {
        Stage::getInstance()->runningScene()->addChild(makeScreen());
        step->setFinished();
    });
    run->start();
}

ScreenMaker scripted(std::string module, Script::Arguments arguments = {}) {
    return [module = std::move(module), arguments = std::move(arguments)] {
        return LuaManager::getInstance()->createNode(module, arguments);
    };
}

Node* makeAdventureMap() {
    Node* map = LuaManager::getInstance()->createNode("gui/ui/map/Full");
    if (map) Script::Value{map}.callMethod("setEntrance", AppController::home());
    return map;
}

/// The pet screen on one of its views; the first pet of the bag shows.
void openPetScreen(int view) {
    LoadingManager::startSmallRun([view] {
        if (Node* screen = PetInfoScene::create(view, "")) Stage::getInstance()->runningScene()->addChild(screen);
    });
}

/// The equipment screen on one of its views; the first position with a pet shows.
void openEquipmentScreen(int view) {
    LoadingManager::startSmallRun([view] {
        if (Node* screen = EquipmentScene::create(view)) Stage::getInstance()->runningScene()->addChild(screen);
    });
}

/// The home screen goes; the Java map comes in front of the game's view.
void enterMap() {
    if (Node* home = AppController::home()) home->removeFromParent();
    MapManager::getInstance()->enterLBS();
}

}  // namespace

bool AppController::openFeature(int featureId) {
    SDKManager::getInstance()->setEntryVisible(false);
    switch (featureId) {
        case 101:
        case 103:
        case 104: enterMap(); break;
        case 113: show("gui/ui/mall/MissionMall.lua"); break;
        case 201:
        case 202: addBehindSpinner(makeAdventureMap); break;
        case 301: addBehindSpinner(scripted("gui/ui/reward/Reward.lua", {1})); break;
        case 302: addBehindSpinner(scripted("gui/ui/reward/Reward.lua", {2})); break;
        case 401: add("gui/ui/choujiang/ChouJiang.lua"); break;
        case 501:
        case 502:
        case 503:
        case 504:
        case 505: openPetScreen(featureId - kPetScreenFeatures); break;
        case 601:
        case 602:
        case 603:
        case 604: openEquipmentScreen(featureId - kEquipmentScreenFeatures); break;
        case 701:
        case 702:
        case 703:
            addBehindSpinner([tab = featureId - kSkillScreenFeatures] { return SkillScene::create(tab); },
                             {kSharedSheet});
            break;
        case 801: addBehindSpinner(scripted("gui/ui/decomposition/Decomposition.lua")); break;
        case 802: show("gui/ui/mall/DecompositionMall.lua"); break;
        case 1002: add("gui/ui/activity/ActivityList.lua"); break;
        case 1003: add("gui/ui/activity/ActivityList.lua", {2}); break;
        case 1004: add("gui/ui/activity/ActivityList.lua", {1}); break;
        case 1005: add("gui/ui/activity/ActivityList.lua", {3}); break;
        case 1006: show("gui/ui/mall/TrialMall.lua"); break;
        case 1101: add("gui/ui/arena/Arena.lua"); break;
        case 1102: add("gui/ui/mall/ArenaMall.lua"); break;
        case 1201: show("gui.ui.buy.QuickBuy", {2}); break;
        case 1202: show("gui.ui.buy.QuickBuy", {1}); break;
        case 1301:
        case 1302: add("gui/ui/friend/Full.lua"); break;
        default: return false;
    }
    return true;
}

}  // namespace Quillmoor
