#include "net/NetworkManager.h"

#include "core/config/Config.h"
#include "core/loading/LoadingManager.h"
#include "core/seams/Shell.h"
#include "core/services/DeviceManager.h"
#include "core/storage/UserPreferences.h"
#include "engine/base/Clock.h"
#include "engine/net/HttpWorker.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Layout.h"
#include "net/ErrorDialog.h"
#include "net/transport/HttpClient.h"
#include "net/transport/WebSocketClient.h"

namespace Quillmoor {

namespace {

constexpr int kOverlayZOrder = 100000;
constexpr double kWaitCheckInterval = 1.0;
constexpr double kFirstWaitCheck = 0.1;
/// Of processor time, so an idle game waits longer than this for its indicator.
constexpr std::chrono::milliseconds kPatience{200};

RequestParams withLoginParams(RequestParams params) {
    params["uuid"] = Shell::get().getDeviceId();
    params["token"] = UserPreferences::getInstance()->getString("token");
    params["channel"] = Config::Product::Channel;
    params["appversion"] = Config::Product::AppVersion();
    params["platform"] = DeviceManager::getInstance()->platform();
    return params;
}

void blockTouches() {
    Node* scene = Stage::getInstance()->runningScene();
    if (!scene) return;

    auto* overlay = Layout::create();
    overlay->setBackgroundColor(Colors::Clear);
    overlay->setContentSize(scene->getContentSize());
    overlay->setName(NetworkManager::kOverlayName);
    overlay->setTouchEnabled(true);
    scene->addChild(overlay, kOverlayZOrder);
}

}  // namespace

void NetworkManager::init() {
    Scheduler::getInstance()->every(this, "NetworkTimeCheck", kWaitCheckInterval, kFirstWaitCheck,
                                    [this](float) { checkWait(); });
}

void NetworkManager::get(const std::string& path, RequestParams params, ResponseCallback callback, bool keepEvents) {
    send(path, withLoginParams(std::move(params)), std::move(callback), keepEvents);
}

void NetworkManager::post(const std::string& path, RequestParams params, ResponseCallback callback) {
    get(path, std::move(params), std::move(callback));
}

void NetworkManager::getWithoutDefaultParams(const std::string& path, RequestParams params, ResponseCallback callback) {
    send(path, std::move(params), std::move(callback), !kKeepEvents);
}

void NetworkManager::getRawFile(const std::string& url, RawFileCallback callback) {
    HttpWorker::getInstance()->send({.url = url}, [callback = std::move(callback)](const HttpResponse& answer) {
        if (callback) callback(answer.succeeded(), answer.succeeded() ? answer.body : answer.error);
    });
}

void NetworkManager::send(const std::string& path, RequestParams params, ResponseCallback callback, bool keepEvents) {
    if (!params.has("uid")) params["uid"] = UserPreferences::getInstance()->getString("uid");
    if (params.has("debug")) logLine("\n%s", params.logText());

    if (Config::Network::webSocketURLMap.contains(path)) {
        getBySocket(path, std::move(params), std::move(callback), keepEvents);
    } else {
        getByHttp(path, params, std::move(callback), keepEvents);
    }
}

void NetworkManager::getByHttp(const std::string& path, const RequestParams& params, ResponseCallback callback,
                               bool keepEvents) {
    beginWaiting();
    HttpClient::getInstance()->request(path, params.formText(), std::move(callback), keepEvents);
}

void NetworkManager::getBySocket(const std::string& path, RequestParams params, ResponseCallback callback,
                                 bool keepEvents) {
    auto* socket = WebSocketClient::getInstance();
    if (!socket->isConnected()) {
        socket->connect();
    } else if (!path.starts_with("http://") && socketUrls_.contains(path)) {
        beginWaiting();
        params["api"] = path;
        socket->get(path, compactJson(params.json()), keepEvents, std::move(callback));
    }
}

void NetworkManager::beginWaiting() {
    requestTime_ = Clock::processorTime();
    waitState_ = WaitState::Nothing;
    blockTouches();
}

void NetworkManager::checkWait() {
    if (!requestTime_ || waitState_ != WaitState::Nothing) return;
    if (Clock::processorTime() - *requestTime_ > kPatience) showWait();
}

void NetworkManager::showWait() {
    waitState_ = WaitState::Indicator;
    auto* run = LoadingManager::newInstance(LoadingType::NetworkWait);
    // A step that never finishes keeps the indicator up until the run is cleared.
    run->addTask([](LoadingTask*) {});
    run->start();
}

void NetworkManager::resetRequestTime() {
    requestTime_.reset();
    waitState_ = WaitState::Nothing;
}

void NetworkManager::clearOverlay() {
    Node* scene = Stage::getInstance()->runningScene();
    if (!scene) return;

    while (Node* overlay = scene->getChildByName(kOverlayName)) overlay->removeFromParent();
    LoadingManager::clearLoading(LoadingType::NetworkWait);
}

void NetworkManager::handleError(const std::string& text, bool logoutOnConfirm) {
    if (!Shell::get().isTavinVisible()) return;

    Shell::get().setMapViewVisible(false);
    Shell::get().setUIViewVisible(false);
    requestTime_.reset();
    waitState_ = WaitState::ErrorDialog;
    HttpClient::getInstance()->clearRequests();

    showErrorDialog(text.empty() ? "網絡數據異常, 請重新登錄" : text, [logoutOnConfirm] {
        LoadingManager::clearLoading(LoadingType::NetworkWait);
        if (logoutOnConfirm) Shell::get().logoutAfterError();
    });
}

}  // namespace Quillmoor
