#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "game/social/chat/ChatModel.h"

namespace Quillmoor {

/// The signed-in player's conversations with friends. They are read from the local database when first asked for, so
/// the contacts must be loaded by then, and again when another player has signed in.
class PrivateChatManager : public Object, public Singleton<PrivateChatManager> {
public:
    /// Posted with the sender's id.
    static constexpr const char* kNewMessage = "PrivateChatNewMessage";
    /// Posted with the friend's id, before the server has answered.
    static constexpr const char* kSendMessage = "PrivateChatSendMessage";

    void sendMessage(const std::string& friendId, const std::string& text);
    /// Files the message under its friend, and stores it.
    void addMessage(ChatModel* message);
    /// Also announces it.
    void newMessageComing(ChatModel* message);
    /// Takes a message as the server pushes it, with the records of those who take part.
    void receivePush(JsonView payload);

    void downloadOfflineMessages(std::function<void(bool succeeded)> callback);
    void initOfflineMessageJson(const Json::Value& messages);

    /// The oldest first.
    RetainedVector<ChatModel> getMessagesHistory(const std::string& friendId);
    ChatModel* getLatestMessage(const std::string& friendId);

    // Each friend has a queue of the messages that the chat view has yet to take, the player's own among them.

    int unreadMessageCount(const std::string& friendId);
    /// The friends who have a message in their queue that is unread, which the player's own never are.
    int unreadSessionCount();
    /// Marks the oldest as read and takes it out. It stays valid until the end of the frame.
    ChatModel* popMessage(const std::string& friendId);
    /// Marks all as read.
    void clearMessageQueue(const std::string& friendId);

    /// Forgets the conversations; the database keeps them.
    void clearAll();

private:
    struct Conversation {
        RetainedVector<ChatModel> history;
        std::deque<Retained<ChatModel>> queue;
    };
    using Conversations = std::unordered_map<std::string, Conversation>;

    /// By friend id, and loaded for the present player.
    Conversations& conversations();
    void loadHistory();

    Conversations conversations_;
    std::optional<std::string> loadedFor_;
};

}  // namespace Quillmoor
