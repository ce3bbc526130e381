/*
 * Fetches the Java `SDKManager` for each call and invokes its methods by name. The signature
 * string must match the arguments: "(Z)V" takes one boolean and returns nothing.
 */
#include "core/sdk/JavaSDK.h"

#include "core/Engine.h"

namespace Quillmoor {

Java::Ref javaSDKManager() {
    return Java::Class{"cn/orvelle/sdk/SDKManager"}.call<Java::Ref>("getInstance", "()Lcn/orvelle/sdk/SDKManager;");
}

void showSDKButton(bool visible) {
    javaSDKManager().call("showFloatButtonByHandler", "(Z)V", visible);
}

void showSDKLogin(const std::string& serverId, const std::string& loginCheckUrl) {
    javaSDKManager().call("loginByHandler", "(Ljava/lang/String;Ljava/lang/String;)V", serverId, loginCheckUrl);
}

}  // namespace Quillmoor
