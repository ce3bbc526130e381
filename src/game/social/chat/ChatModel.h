#pragma once

#include "core/records/BasicModel.h"
#include "game/social/chat/ChatType.h"

namespace Quillmoor {

class FriendModel;

enum class MessageType { Text = 1, Link = 2 };

/// One message of the world chat or of a private one. The server gives messages no ids.
class ChatModel : public Record<ChatModel> {
public:
    /// Posted when a link has opened a screen, which the chat is not to cover.
    static constexpr const char* kClosePrivateChat = "ClosePrivateChat";

    /// A text that the player is sending now.
    static ChatModel* createOwn(const std::string& text, ChatType type);

    /// Leaves `type` and `isRead` to the caller.
    bool initWithJson(const Json::Value& value) override;

    const std::string& message() const { return message_; }
    void set_message(std::string text) { message_ = std::move(text); }
    int timestamp() const { return timestamp_; }
    void set_timestamp(int time) { timestamp_ = time; }
    const std::string& senderId() const { return senderId_; }
    void set_senderId(std::string id) { senderId_ = std::move(id); }
    const std::string& receiverId() const { return receiverId_; }
    void set_receiverId(std::string id) { receiverId_ = std::move(id); }
    /// 0 or 1.
    int isRead() const { return isRead_; }
    void set_isRead(int flag) { isRead_ = flag; }
    bool isMine() const { return isMine_; }
    void set_isMine(bool mine) { isMine_ = mine; }
    ChatType type() const { return type_; }
    void set_type(ChatType type) { type_ = type; }
    MessageType msgType() const { return msgType_; }
    void set_msgType(MessageType type) { msgType_ = type; }
    /// A link as JSON text: [kind, caption, argument of the screen, boss id, number].
    const std::string& params() const { return params_; }
    void set_params(std::string text) { params_ = std::move(text); }
    /// The id of the local player whose history this belongs to.
    const std::string& owner() const { return owner_; }
    void set_owner(std::string id) { owner_ = std::move(id); }

    /// The other party.
    const std::string& friendId() const { return isMine_ ? receiverId_ : senderId_; }
    /// Null when that is no known contact.
    FriendModel* friendModel() const;

    // Of the writer; empty or 0 when the writer is no known contact.
    std::string name() const override;
    std::string icon() const;
    int level() const;
    int vip() const;

    /// Follows the message's link, if it has one.
    void jump() const;

private:
    struct Writer {
        std::string name;
        std::string icon;
        int level = 0;
        int vip = 0;
    };

    Writer writer() const;

    std::string message_;
    int timestamp_ = 0;
    std::string senderId_;
    std::string receiverId_;
    int isRead_ = 0;
    bool isMine_ = false;
    ChatType type_ = ChatType::None;
    MessageType msgType_ = MessageType::Text;
    std::string params_;
    std::string owner_;
};

}  // namespace Quillmoor
