/*
 * Keeps the signed-in player's private messages in memory by friend, and stores them in the
 * database. Sent, pushed and downloaded messages all pass through `addMessage`, which appends to
 * the friend's history and queue and inserts the row. Lookups go through `conversations()`, which
 * reloads the map when the player has changed. The chat view drains a queue with `popMessage` or
 * `clearMessageQueue`, and both mark what they take as read in memory and in the database.
 */
#include "game/social/chat/PrivateChatManager.h"

#include <algorithm>

#include "core/notifications/ObserverManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "game/social/chat/ChatChannel.h"
#include "game/social/chat/ChatDBHelper.h"
#include "game/social/friends/FriendModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {
namespace {

constexpr ChatChannel kChannel{"chat/friend", "您已被禁止在私聊发言！", &UserModel::privateChat,
                               &UserModel::set_privateChat};
constexpr int kMostMessagesLoaded = 1000;

void storeContact(FriendModel* contact) {
    UserManager::getInstance()->updateFriend(contact, true);
}

void noteExchange(FriendModel* contact, int time) {
    contact->set_chatType(ChatType::Private);
    contact->set_sessionTime(time);
    storeContact(contact);
}

// One side must be the player and the other a known contact. Rows of someone who is no longer a
// contact are left out of memory but stay in the database.
bool isBetweenPlayerAndContact(const ChatModel* message) {
    const UserManager* users = UserManager::getInstance();
    if (message->senderId() == currentUserId()) return users->getFriend(message->receiverId()) != nullptr;
    return message->receiverId() == currentUserId() && users->getFriend(message->senderId()) != nullptr;
}

bool isUnread(const ChatModel* message) {
    return message->isRead() == 0;
}

void markRead(ChatModel* message) {
    message->set_isRead(1);
    ChatDBHelper{}.update(message);
}

}  // namespace

PrivateChatManager::Conversations& PrivateChatManager::conversations() {
    // `loadedFor_` starts without a value, which equals no id, not even an empty one, so the first
    // call loads.
    if (loadedFor_ != currentUserId()) loadHistory();
    return conversations_;
}

void PrivateChatManager::loadHistory() {
    clearAll();
    auto rows = ChatDBHelper{}.queryAll(kMostMessagesLoaded);
    // Histories run from oldest to newest, since `addMessage` appends and `getLatestMessage` takes
    // the back.
    std::ranges::reverse(rows);  // They come newest first.
    for (const auto& row : rows) {
        auto* message = static_cast<ChatModel*>(row.get());
        if (!isBetweenPlayerAndContact(message)) continue;
        Conversation& conversation = conversations_[message->friendId()];
        conversation.history.emplace_back(message);
        if (isUnread(message)) conversation.queue.emplace_back(message);
    }
}

void PrivateChatManager::clearAll() {
    conversations_.clear();
    // Counts the emptied map as loaded, so the next lookup finds it empty instead of reading the
    // database again. `loadHistory` relies on this too, as it fills the map right after.
    loadedFor_ = currentUserId();
}

void PrivateChatManager::sendMessage(const std::string& friendId, const std::string& text) {
    if (friendId.empty() || !kChannel.admitsPlayer()) return;
    ChatModel* message = ChatModel::createOwn(text, ChatType::Private);
    // The receiver must be set before `addMessage`, which files an own message under it. The read
    // flag keeps the player's own words from counting as an unread session.
    message->set_owner(currentUserId());
    message->set_receiverId(friendId);
    message->set_isRead(1);
    addMessage(message);
    if (FriendModel* contact = message->friendModel()) noteExchange(contact, message->timestamp());
    // Sends the text as typed, without the spaces that `createOwn` may have added to the stored
    // copy. A refusal doesn't take the stored message back.
    kChannel.send({{"msg", text}, {"fid", friendId}});
    ObserverManager::postMessage(kSendMessage, friendId);
}

void PrivateChatManager::addMessage(ChatModel* message) {
    if (!message) return;
    Conversation& conversation = conversations()[message->friendId()];
    // Queue and history share one object, so marking a message through the queue shows in the
    // history as well.
    conversation.queue.emplace_back(message);
    conversation.history.emplace_back(message);
    ChatDBHelper{}.insert(message);
}

void PrivateChatManager::newMessageComing(ChatModel* message) {
    if (!message) return;
    addMessage(message);
    ObserverManager::postMessage(kNewMessage, message->senderId());
}

void PrivateChatManager::receivePush(JsonView payload) {
    ChatModel* message = ChatModel::createWithJson(payload);
    if (!message) return;
    // The contacts are stored before the message is announced, so that observers who ask for its
    // writer can find one.
    storeContact(FriendModel::createContact(payload["sender"], ChatType::Private));
    if (payload.has("receiver_info"))
        storeContact(FriendModel::createContact(payload["receiver_info"], ChatType::Private));
    message->set_type(ChatType::Private);
    newMessageComing(message);
}

void PrivateChatManager::downloadOfflineMessages(std::function<void(bool)> callback) {
    const auto onReply = [this, callback = std::move(callback)](NetworkResponse* reply) {
        // A success code without data still counts as a failure.
        const bool succeeded = !reply->data().isNull() && reply->code() == Network::Code::kSuccess;
        if (succeeded) initOfflineMessageJson(reply->data()["message"]);
        if (callback) callback(succeeded);
    };
    NetworkManager::getInstance()->get("chat/message", {}, onReply, NetworkManager::kKeepEvents);
}

void PrivateChatManager::initOfflineMessageJson(const Json::Value& messages) {
    for (const JsonView sent : JsonView{messages}) {
        ChatModel* message = ChatModel::createWithJson(sent);
        if (!message) continue;
        noteExchange(FriendModel::createWithJson(sent["sender"]), message->timestamp());
        message->set_type(ChatType::Private);
        // Set before filing, because `friendId()` then picks the sender as the key.
        message->set_isMine(false);
        newMessageComing(message);
    }
}

RetainedVector<ChatModel> PrivateChatManager::getMessagesHistory(const std::string& friendId) {
    // Asking about an unknown friend adds an empty conversation, which `unreadSessionCount` passes
    // over because its queue is empty.
    return conversations()[friendId].history;
}

ChatModel* PrivateChatManager::getLatestMessage(const std::string& friendId) {
    const auto& history = conversations()[friendId].history;
    return history.empty() ? nullptr : history.back().get();
}

int PrivateChatManager::unreadMessageCount(const std::string& friendId) {
    // Takes the whole queue: two own messages and one unread from the friend give 3 here, but only
    // one session in `unreadSessionCount`.
    return static_cast<int>(conversations()[friendId].queue.size());
}

int PrivateChatManager::unreadSessionCount() {
    int count = 0;
    for (const auto& [friendId, conversation] : conversations()) {
        if (std::any_of(conversation.queue.begin(), conversation.queue.end(), isUnread)) ++count;
    }
    return count;
}

ChatModel* PrivateChatManager::popMessage(const std::string& friendId) {
    auto& queue = conversations()[friendId].queue;
    if (queue.empty()) return nullptr;
    // Must come before the pop, which gives up the queue's hold on the message.
    ChatModel* message = FramePool::keep(queue.front().get());
    queue.pop_front();
    markRead(message);
    return message;
}

void PrivateChatManager::clearMessageQueue(const std::string& friendId) {
    // The queue is emptied before the loop starts, and the old one holds its messages until the
    // loop ends.
    for (ChatModel* message : std::exchange(conversations()[friendId].queue, {})) markRead(message);
}

}  // namespace Quillmoor
