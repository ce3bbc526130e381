#include "platform/android/sdk/AnySDK.h"

#include "core/script/LuaManager.h"
#include "core/sdk/JavaSDK.h"
#include "core/sdk/SDKManager.h"
#include "engine/base/Clock.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "net/servers/ServerManager.h"

namespace Quillmoor {
namespace {

constexpr const char* kNoTime = "-1";

const char* dataTypeOf(RoleReport kind) {
    if (kind == RoleReport::Created) return "2";
    return kind == RoleReport::LoggedIn ? "1" : "4";
}

std::string guildName() {
    const std::string name = LuaManager::getInstance()->getString(SDKManager::kGuildNameKey);
    return name.empty() ? "无" : name;
}

Java::TextMap describeRole(const UserModel& user, RoleReport kind) {
    const ServerManager* servers = ServerManager::getInstance();
    const ServerModel* server = servers->getCurrentServer();
    return {
        {"dataType", dataTypeOf(kind)},
        {"roleId", user.id()},
        {"roleName", user.name()},
        {"roleLevel", std::to_string(user.exp()->level())},
        {"zoneName", server ? server->name() : ""},
        {"zoneId", servers->currentServerId()},
        {"balance", std::to_string(user.getReputation(Reputation::kDiamonds))},
        {"partyName", guildName()},
        {"vipLevel", std::to_string(user.exp()->vip())},
        {"roleLevelMTime", kNoTime},
        {"roleCTime", kind == RoleReport::Created ? std::to_string(Clock::now()) : kNoTime},
    };
}

}  // namespace

std::string AnySDK::loginCheckUrl() {
    return ServerManager::getInstance()->copyOfCurrentHttpUrl() + "/anySDKLogin";
}

void AnySDK::initSDK() {
    SDKManager::noteSignedIn(false);
}

void AnySDK::setEntryVisible(bool visible) {
    showSDKButton(visible);
}

void AnySDK::showLoginPanel() {
    showSDKLogin(ServerManager::getInstance()->currentServerId(), loginCheckUrl());
}

bool AnySDK::logout() {
    return javaSDKManager().call<bool>("logoutByHandler", "()Z");
}

void AnySDK::postMsg(const std::string& first, const std::string& second) {
    javaSDKManager().call("postMsg", "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}

void AnySDK::uploadRole(RoleReport kind) {
    const UserModel* user = currentUser();
    if (user) javaSDKManager().call("submitRole", "(Ljava/util/HashMap;)V", describeRole(*user, kind));
}

}  // namespace Quillmoor
