/*
 * Lets scripts send requests, read responses, load remote images and work with the server list.
 * bindNet registers everything on one Module, requests first and then servers. Most entries point
 * straight at C++ members, but get, post and getWithoutDefaultParams pass through small adapters
 * that turn the script's JSON text into RequestParams before forwarding the path and callback. The
 * manager classes are singletons, NetworkResponse is creatable, and ServerModel is a record.
 */
#include "bindings/Areas.h"
#include "net/NetworkManager.h"
#include "net/RemoteImageManager.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {
namespace {

/// Scripts give a request's parameters as JSON text.
RequestParams paramsIn(const std::string& text) {
    // Text that parseJson can't read gives an empty optional, and value_or then supplies a default
    // Json::Value. The caller still goes on to make its request, and nothing here reports the
    // failure to the script. The text {"level":3} yields an object with level 3, while the cut-off
    // text {"level": yields the default value.
    return parseJson(text).value_or(Json::Value{});
}

// Serves several NetworkManager members: the member pointer is a template argument, so each
// instantiation is an ordinary function that can be registered like getForScript. Only members
// callable with a path, parameters and a callback fit. With post as the argument, path /a and text
// {}, the call becomes network.post("/a", paramsIn("{}"), callback). The callback arrives by value
// and is moved on, so it must not be used after that call.
template <auto send>
void sendForScript(NetworkManager& network, const std::string& path, const std::string& params,
                   ResponseCallback callback) {
    (network.*send)(path, paramsIn(params), std::move(callback));
}

// Does for get what sendForScript does for the others, but names the member in the call itself.
// Overload resolution and C++ default arguments work in such a direct call; a member pointer given
// as an auto template argument must identify one function and carries no defaults.
void getForScript(NetworkManager& network, const std::string& path, const std::string& params,
                  ResponseCallback callback) {
    network.get(path, paramsIn(params), std::move(callback));
}

void bindRequests(Module& qm) {
    // JSON text is the parameter format for get, post and getWithoutDefaultParams only; getRawFile
    // is bound directly and follows its C++ signature.
    qm.add<NetworkManager>("NetworkManager")
        .singleton()
        .method("get", &getForScript)
        .method("post", &sendForScript<&NetworkManager::post>)
        .method("getWithoutDefaultParams", &sendForScript<&NetworkManager::getWithoutDefaultParams>)
        .method("getRawFile", &NetworkManager::getRawFile)
        .method("handleError", &NetworkManager::handleError)
        .method("showWait", &NetworkManager::showWait)
        .method("resetRequestTime", &NetworkManager::resetRequestTime)
        .method("clearOverlay", &NetworkManager::clearOverlay)
        .method("ignoreUrlTimeCheck", &NetworkManager::ignoreUrlTimeCheck)
        .method("ignoreError", &NetworkManager::ignoreError);

    // status, code, message and channel are writable pairs, whereas data, events and timestamp are
    // bound as methods with no setter beside them.
    qm.add<NetworkResponse>("NetworkResponse")
        .creatable()
        .method("init", &NetworkResponse::init)
        .method("data", &NetworkResponse::data)
        .method("events", &NetworkResponse::events)
        .method("timestamp", &NetworkResponse::timestamp)
        .property("status", &NetworkResponse::status, &NetworkResponse::set_status)
        .property("code", &NetworkResponse::code, &NetworkResponse::set_code)
        .property("message", &NetworkResponse::message, &NetworkResponse::set_message)
        .property("channel", &NetworkResponse::channel, &NetworkResponse::set_channel)
        .method("responseString", &NetworkResponse::responseString)
        .method("setResponseString", &NetworkResponse::setResponseString)
        .method("setPushString", &NetworkResponse::setPushString);

    qm.add<RemoteImageManager>("RemoteImageManager")
        .singleton()
        .method("loadImage", &RemoteImageManager::loadImage, nullptr);
}

void bindServers(Module& qm) {
    addRecord<ServerModel>(qm, "ServerModel")
        .method("getRawHttpUrl", &ServerModel::getRawHttpUrl)
        .method("getHttpUrl", &ServerModel::getHttpUrl)
        .method("getWebsocketUrl", &ServerModel::getWebsocketUrl)
        .method("isVersionSupport", &ServerModel::isVersionSupport)
        .method("isChannelSupport", &ServerModel::isChannelSupport)
        .property("httpHost", &ServerModel::httpHost, &ServerModel::set_httpHost)
        .property("httpPort", &ServerModel::httpPort, &ServerModel::set_httpPort)
        .property("httpIP", &ServerModel::httpIP, &ServerModel::set_httpIP)
        .property("httpIPPort", &ServerModel::httpIPPort, &ServerModel::set_httpIPPort)
        .property("socketHost", &ServerModel::socketHost, &ServerModel::set_socketHost)
        .property("socketPort", &ServerModel::socketPort, &ServerModel::set_socketPort)
        .property("regionId", &ServerModel::regionId, &ServerModel::set_regionId)
        .property("isNew", &ServerModel::isNew, &ServerModel::set_isNew)
        .property("recommend", &ServerModel::recommend, &ServerModel::set_recommend)
        .property("closed", &ServerModel::closed, &ServerModel::set_closed)
        .property("inner", &ServerModel::inner, &ServerModel::set_inner)
        .property("full", &ServerModel::full, &ServerModel::set_full)
        .property("cdkey", &ServerModel::cdkey, &ServerModel::set_cdkey)
        .property("os", &ServerModel::os, &ServerModel::set_os);

    // Keep isClosed here apart from closed on ServerModel: the first is a method of the manager,
    // the second a writable value on one server. Likewise getHttpUrl is a call, while
    // currentHttpUrl is a pair that scripts can overwrite.
    qm.add<ServerManager>("ServerManager")
        .singleton()
        .method("downloadServers", &ServerManager::downloadServers)
        .method("initWithJson", &ServerManager::initWithJson)
        .method("updateUserDefaultServerWithJson", &ServerManager::updateUserDefaultServerWithJson)
        .method("setServer", &ServerManager::setServer)
        .method("upload", &ServerManager::upload)
        .method("getServer", &ServerManager::getServer)
        .method("getCurrentServer", &ServerManager::getCurrentServer)
        .method("isClosed", &ServerManager::isClosed)
        .method("reloadHttpUrl", &ServerManager::reloadHttpUrl)
        .method("getHttpUrl", &ServerManager::getHttpUrl)
        .method("getWebsocketUrl", &ServerManager::getWebsocketUrl)
        .method("getRawHttpUrl", &ServerManager::getRawHttpUrl)
        .method("servers", &ServerManager::servers)
        .method("history", &ServerManager::history)
        .property("isReady", &ServerManager::isReady, &ServerManager::set_isReady)
        .property("loginUrl", &ServerManager::loginUrl, &ServerManager::set_loginUrl)
        .property("regionUrl", &ServerManager::regionUrl, &ServerManager::set_regionUrl)
        .property("gameUrl", &ServerManager::gameUrl, &ServerManager::set_gameUrl)
        .property("serverListUrl", &ServerManager::serverListUrl, &ServerManager::set_serverListUrl)
        .property("otherUrls", &ServerManager::otherUrls, &ServerManager::set_otherUrls)
        .property("currentHttpUrl", &ServerManager::currentHttpUrl, &ServerManager::set_currentHttpUrl)
        .property("currentSocketUrl", &ServerManager::currentSocketUrl, &ServerManager::set_currentSocketUrl)
        .property("currentRawHttpUrl", &ServerManager::currentRawHttpUrl, &ServerManager::set_currentRawHttpUrl)
        .property("currentServerId", &ServerManager::currentServerId, &ServerManager::set_currentServerId);
}

}  // namespace

void bindNet(Module& qm) {
    bindRequests(qm);
    bindServers(qm);
}

}  // namespace Quillmoor
