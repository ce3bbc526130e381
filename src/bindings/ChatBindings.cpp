/*
 * Exposes chat to scripts: a message type, a private and a world channel, and a word check.
 * ChatModel is the message record, and the two channel managers and the word checker are
 * singletons. Both channels offer sendMessage, addMessage and newMessageComing under the same
 * names, but their optional arguments and history methods differ.
 */
#include "bindings/Areas.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/SensitiveWordsManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {

void bindChat(Module& qm) {
    // The ten properties are the message's stored fields and can be assigned. The six methods
    // after owner have no setter here, so a script influences them through the fields or the
    // native side, not by assignment.
    addRecord<ChatModel>(qm, "ChatModel")
        .property("message", &ChatModel::message, &ChatModel::set_message)
        .property("timestamp", &ChatModel::timestamp, &ChatModel::set_timestamp)
        .property("senderId", &ChatModel::senderId, &ChatModel::set_senderId)
        .property("receiverId", &ChatModel::receiverId, &ChatModel::set_receiverId)
        .property("isRead", &ChatModel::isRead, &ChatModel::set_isRead)
        .property("isMine", &ChatModel::isMine, &ChatModel::set_isMine)
        .property("type", &ChatModel::type, &ChatModel::set_type)
        .property("msgType", &ChatModel::msgType, &ChatModel::set_msgType)
        .property("params", &ChatModel::params, &ChatModel::set_params)
        .property("owner", &ChatModel::owner, &ChatModel::set_owner)
        .method("friendId", &ChatModel::friendId)
        .method("friendModel", &ChatModel::friendModel)
        .method("icon", &ChatModel::icon)
        .method("level", &ChatModel::level)
        .method("vip", &ChatModel::vip)
        .method("jump", &ChatModel::jump);

    // newMessageComing and downloadOfflineMessages take a trailing nullptr for an argument the
    // script may omit. addMessage has none here, although the world channel's addMessage does, so
    // the two calls are not interchangeable.
    qm.add<PrivateChatManager>("PrivateChatManager")
        .singleton()
        .method("sendMessage", &PrivateChatManager::sendMessage)
        .method("addMessage", &PrivateChatManager::addMessage)
        .method("newMessageComing", &PrivateChatManager::newMessageComing, nullptr)
        .method("downloadOfflineMessages", &PrivateChatManager::downloadOfflineMessages, nullptr)
        .method("initOfflineMessageJson", &PrivateChatManager::initOfflineMessageJson)
        .method("getMessagesHistory", &PrivateChatManager::getMessagesHistory)
        .method("getLatestMessage", &PrivateChatManager::getLatestMessage)
        .method("unreadMessageCount", &PrivateChatManager::unreadMessageCount)
        .method("unreadSessionCount", &PrivateChatManager::unreadSessionCount)
        .method("popMessage", &PrivateChatManager::popMessage)
        .method("clearMessageQueue", &PrivateChatManager::clearMessageQueue)
        .method("clearAll", &PrivateChatManager::clearAll);

    // Messages leave this channel through popFront, whereas the private one uses popMessage and
    // clearMessageQueue; a script written for one channel needs changes to serve the other.
    qm.add<WorldChatManager>("WorldChatManager")
        .singleton()
        .method("clear", &WorldChatManager::clear)
        .method("addMessage", &WorldChatManager::addMessage, nullptr)
        .method("newMessageComing", &WorldChatManager::newMessageComing, nullptr)
        .method("messageHistory", &WorldChatManager::messageHistory)
        .method("messageList", &WorldChatManager::messageList)
        .method("popFront", &WorldChatManager::popFront)
        .method("sendMessage", &WorldChatManager::sendMessage)
        .method("initHistoryWithString", &WorldChatManager::initHistoryWithString);

    // check needs the singleton. split is registered with function, the form used for callables
    // that take no object, so it is called on the class.
    qm.add<SensitiveWordsManager>("SensitiveWordsManager")
        .singleton()
        .method("check", &SensitiveWordsManager::check)
        .function("split", &SensitiveWordsManager::split);
}

}  // namespace Quillmoor
