#pragma once

#include "game/social/chat/ChatModel.h"

namespace Quillmoor {

/// The latest messages of the channel that every player reads. The scripts hand it those of the others.
class WorldChatManager : public Object, public Singleton<WorldChatManager> {
public:
    /// Posted with an empty text.
    static constexpr const char* kNewMessage = "WorldChatNewMessage";
    static constexpr std::size_t kCapacity = 50;

    // The oldest first.
    RetainedVector<ChatModel> messageHistory() const { return history_; }
    /// Those that the chat view has yet to take.
    RetainedVector<ChatModel> messageList() const { return waiting_; }
    /// Takes the oldest out of the message list. It stays valid until the end of the frame.
    ChatModel* popFront();

    void sendMessage(const std::string& text);
    void addMessage(ChatModel* message);
    /// Also announces it. The player's own messages are ignored, having been added when they were sent.
    void newMessageComing(ChatModel* message);
    /// Adds the "history" of a JSON text.
    void initHistoryWithString(const std::string& text);

    void clear();

private:
    RetainedVector<ChatModel> history_;
    RetainedVector<ChatModel> waiting_;
};

}  // namespace Quillmoor
