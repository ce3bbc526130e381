/*
 * Splits the reports between two receivers: registration and login go to the Java SDK layer, while
 * id, server, name and level go to the analytics kit's account. Since setUserId starts a fresh
 * account, the other three setters have to follow it again after each change of id.
 */
#include "core/sdk/Statistic.h"

#include "core/Engine.h"
#include "core/sdk/AnalyticsKit.h"
#include "core/sdk/JavaSDK.h"

namespace Quillmoor::Utils::Statistic {
namespace {

TDCCAccount* currentAccount() {
    return TDCCTalkingDataGA::getInstance()->account();
}

}  // namespace

void didRegister(const std::string& account, const std::string& /*serverId*/) {
    javaSDKManager().call("didRegisterByHandler", "(Ljava/lang/String;)V", account);
}

void didLogin(const std::string& account, const std::string& /*serverId*/) {
    // This Java method takes a HashMap, so the account travels as its "User_Id" entry.
    javaSDKManager().call("didLoginByHandler", "(Ljava/util/HashMap;)V", Java::TextMap{{"User_Id", account}});
}

void setUserId(const std::string& id) {
    TDCCTalkingDataGA::getInstance()->setAccount(id);
}

void setServerId(const std::string& id) {
    if (TDCCAccount* account = currentAccount()) account->setGameServer(id);
}

void setUserName(const std::string& name) {
    if (TDCCAccount* account = currentAccount()) account->setAccountName(name);
}

void setUserLevel(int level) {
    if (TDCCAccount* account = currentAccount()) account->setLevel(level);
}

}  // namespace Quillmoor::Utils::Statistic
