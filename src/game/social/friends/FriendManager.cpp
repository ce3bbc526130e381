/*
 * Fetches the friends who offer a pet for battle and hands them to a callback together with the
 * reply's message.
 */
#include "game/social/friends/FriendManager.h"

#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

RetainedVector<FriendHelpModel> readHelpers(JsonView friends) {
    RetainedVector<FriendHelpModel> helpers;
    for (const JsonView entry : friends) {
        FriendHelpModel* helper = FriendHelpModel::createWithJson(entry);
        if (helper->bestPet()) helpers.emplace_back(helper);
    }
    return helpers;
}

}  // namespace

void FriendManager::downloadHelpInfo(const std::string& /*userId*/, HelpCallback callback) {
    const auto onReply = [callback = std::move(callback)](NetworkResponse* reply) {
        if (reply->code() != Network::Code::kSuccess) logLine("用户数据下载失败");
        // A reply with a failure code is logged but still goes to the callback, so the caller gets
        // an answer either way.
        if (callback) callback(readHelpers(reply->data()["friendList"]), reply->message());
    };
    NetworkManager::getInstance()->get("friend/help", {}, onReply, NetworkManager::kKeepEvents);
}

}  // namespace Quillmoor
