/*
 * Feeds two capped lists from the same messages: a history, and a queue that popFront drains for
 * the view. The player's own texts enter through sendMessage and those of others through
 * newMessageComing, and both then post the notification; a loaded history is added without one.
 */
#include "game/social/chat/WorldChatManager.h"

#include "core/notifications/ObserverManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "game/social/chat/ChatChannel.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {
namespace {

constexpr ChatChannel kChannel{"chat/world", "您已被禁止在世界聊天发言！", &UserModel::worldChat,
                               &UserModel::set_worldChat};

void announce() {
    ObserverManager::postMessage(WorldChatManager::kNewMessage, std::string{});
}

}  // namespace

ChatModel* WorldChatManager::popFront() {
    if (waiting_.empty()) return nullptr;
    // The erase below drops the list's reference, so the frame pool has to take the message first,
    // or the returned pointer could dangle.
    ChatModel* message = FramePool::keep(waiting_.front().get());
    waiting_.erase(waiting_.begin());
    return message;
}

void WorldChatManager::sendMessage(const std::string& text) {
    if (!kChannel.admitsPlayer()) return;
    addMessage(ChatModel::createOwn(text, ChatType::World));
    kChannel.send({{"msg", text}});
    announce();
}

void WorldChatManager::addMessage(ChatModel* message) {
    if (!message) return;
    for (RetainedVector<ChatModel>* list : {&waiting_, &history_}) {
        list->emplace_back(message);
        // The 51st message is appended before the oldest leaves. Each list is trimmed by its own
        // size, so a drained queue can be short while the history is full.
        if (list->size() > kCapacity) list->erase(list->begin());
    }
}

void WorldChatManager::newMessageComing(ChatModel* message) {
    if (!message || message->senderId() == currentUserId()) return;
    addMessage(message);
    announce();
}

void WorldChatManager::initHistoryWithString(const std::string& text) {
    const auto data = parseJson(text);
    if (!data) return;
    for (const JsonView sent : JsonView{*data}["history"]) {
        UserManager::getInstance()->updateFriend(FriendModel::createContact(sent["sender"], ChatType::World), false);
        addMessage(ChatModel::createWithJson(sent));
    }
}

void WorldChatManager::clear() {
    history_.clear();
    waiting_.clear();
}

}  // namespace Quillmoor
