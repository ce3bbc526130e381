/*
 * Hands the login screen's calls and the player's role to the publisher's Java SDK. didCreate and
 * didLogin end in uploadRole, which copies the current user into a Java RoleInfo and passes it to
 * the SDK's single instance. The button and the login panel are left to shared helpers.
 */
#include "platform/android/sdk/VarnothSDK.h"

#include "core/sdk/JavaSDK.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"

namespace Quillmoor {
namespace {

/// The publisher knows of one server.
constexpr int kServerId = 1;

// JNI looks methods up by name and descriptor, so each descriptor here must match its Java setter
// exactly.
Java::Ref describeRole(const UserModel& user) {
    Java::Ref role = Java::Class{"cn/orvelle/sdk/RoleInfo"}.construct("()V");
    role.call("setServerId", "(I)V", kServerId);
    role.call("setId", "(Ljava/lang/String;)V", user.id());
    role.call("setName", "(Ljava/lang/String;)V", user.name());
    role.call("setMoney", "(I)V", user.wealth()->diamond());
    role.call("setLevel", "(I)V", user.exp()->level());
    role.call("setSex", "(I)V", user.info()->sex());
    role.call("setVip", "(I)V", user.exp()->vip());
    role.call("setExperience", "(I)V", user.exp()->exp());
    role.call("setCoin", "(I)V", user.wealth()->gold());
    return role;
}

}  // namespace

void VarnothSDK::setEntryVisible(bool visible) {
    showSDKButton(visible);
}

void VarnothSDK::showLoginPanel() {
    showSDKLogin("1", "1");
}

bool VarnothSDK::logout() {
    uploadRole(RoleReport::LoggedOut);
    return true;
}

void VarnothSDK::uploadRole(RoleReport kind) {
    const UserModel* user = currentUser();
    // Without a current user there is no role to describe, and the report is dropped.
    if (!user) return;

    const Java::Ref role = describeRole(*user);
    const auto sdk =
        Java::Class{"cn/orvelle/sdk/VarnothSdk"}.call<Java::Ref>("getInstance", "()Lcn/orvelle/sdk/VarnothSdk;");
    if (kind == RoleReport::Created) sdk.call("createRoleByHandler", "(Lcn/orvelle/sdk/RoleInfo;)V", role);
    if (kind == RoleReport::LoggedIn) sdk.call("loginRoleByHandler", "(Lcn/orvelle/sdk/RoleInfo;)V", role);
}

}  // namespace Quillmoor
