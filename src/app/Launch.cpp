// AppController: from the start of the process to the login screen.

#include "app/AppController.h"
#include "core/config/Config.h"
#include "core/config/Deployment.h"
#include "core/script/LuaManager.h"
#include "core/sdk/AnalyticsKit.h"
#include "core/services/DeviceManager.h"
#include "core/services/SoundManager.h"
#include "core/storage/RunLog.h"
#include "core/storage/UserPreferences.h"
#include "core/tables/DataManager.h"
#include "core/utils/Random.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "game/player/UserManager.h"
#include "game/player/events/EventManager.h"
#include "net/ReplyEvents.h"
#include "screens/common/tiles/TileMaker.h"
#include "screens/login/LoginScene.h"

namespace Quillmoor {
namespace {

constexpr Size kDesignSize{1136, 640};
constexpr double kFrameInterval = 1.0 / 60;

void connectSeams() {
    Shell::connect(AppController::getInstance());
    Account::connect(UserManager::getInstance());
    ReplyEvents::connect(&EventManager::replyEvents());
    Tiles::connect(&tileMaker());
}

void openRunLog() {
    // The first line notes its file in the preferences, so that line must not come from reading them.
    UserPreferences::getInstance();
    Utils::Debug::connect();
    // Logged by the first write instead, the line would miss the file, since that write is the run log's own.
    UserPreferences::getInstance()->logDamage();
}

}  // namespace

void AppController::initializeGame() {
    connectSeams();
    openRunLog();
    logBehaviorOfNewUser("initializeGame");
    Utils::Random::initializeSeed();
    setupSearchPath();
    setupDirector();
    setupUMeng();
    setupTalkingData();
    setupMusic();
    setupScene();
}

void AppController::setupSearchPath() {
    const DataManager* folders = DataManager::getInstance();
    Files::addSearchPath(folders->appPath());
    Files::addSearchPath(formatText("%s/resource", folders->resourcePath()));
    // The app's folder is the package's root, which has no path of its own.
    Files::addSearchPath(folders->appPath().empty() ? "resource" : folders->appPath() + "/resource");
    Files::addSearchPath(folders->resourcePath(), Files::SearchOrder::InFront);
    unzipConfig();
    LuaManager::getInstance()->engine()->addSearchPath(folders->resourcePath());
}

void AppController::setupDirector() {
    Application* application = Application::getInstance();
    if (!application->hasWindow()) application->openWindow("Quillmoor");

    Stage* stage = Stage::getInstance();
    stage->setDesignSize(kDesignSize, DeviceManager::getInstance()->resolutionPolicy());
    stage->setFrameInterval(kFrameInterval);
    stage->runScene(rootScene_);
}

void AppController::setupTalkingData() {
    TDCCTalkingDataGA* analytics = TDCCTalkingDataGA::getInstance();
    analytics->onStart(Deployment::getInstance()->analyticsAppId, Config::Product::Channel);
    analytics->setVerboseLogDisabled();
}

void AppController::setupMusic() {
    if (!UserPreferences::getInstance()->getBool(SoundManager::kMusicPreference)) return;
    Audio::getInstance()->playMusic("sound/s2001.mp3", MusicPlay::Once);
}

void AppController::setupScene() {
    rootScene_->addChild(LoginScene::create());
}

}  // namespace Quillmoor
