/*
 * Builds messages from the player's own text or from the server's JSON, finds out who wrote them,
 * and follows the links they carry. The writer's name, icon, level and vip are looked up at each
 * call, so they follow changes to the user or contact. A link stays JSON text until `jump` parses
 * it; the boss is then validated, and only a valid answer opens the screen.
 */
#include "game/social/chat/ChatModel.h"

#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/script/Tavin2d.h"
#include "core/services/TimeManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserManager.h"
#include "game/player/UserModel.h"
#include "game/social/bosses/BossManager.h"
#include "game/social/friends/FriendModel.h"

namespace Quillmoor {
namespace {

enum LinkElement { kKind = 0, kScreenArgument = 2, kBossId = 3 };
constexpr int kBossLink = 1;

void showBoss(const std::string& argument, const std::string& friendId) {
    Node* screen = LuaManager::getInstance()->loadNodeFromFile("gui.ui.lbs.boss.BossInfo", {argument, friendId});
    if (Node* scene = Stage::getInstance()->runningScene(); screen && scene) scene->addChild(screen);
    ObserverManager::postMessage(ChatModel::kClosePrivateChat);
}

void followBossLink(JsonView link, const std::string& friendId) {
    // Copies the argument and the id, because the parsed link is a local of `jump` and may be gone
    // when the answer comes.
    const auto onAnswer = [argument = link[kScreenArgument].text(), friendId](bool valid) {
        if (valid) {
            showBoss(argument, friendId);
        } else {
            Utils::Tavin2d::showMessage("BOSS链接已失效");
        }
    };
    BossManager::getInstance()->validate(friendId, link[kBossId].text(), onAnswer);
}

}  // namespace

ChatModel* ChatModel::createOwn(const std::string& text, ChatType type) {
    ChatModel* own = create();
    // Counts bytes, not characters: "a" gets three spaces and becomes four bytes, while one
    // Chinese character already takes three bytes in UTF-8 and stays as it is.
    own->message_ = text.size() <= 1 ? text + "   " : text;
    own->timestamp_ = saturated(TimeManager::getInstance()->now());
    own->senderId_ = currentUserId();
    own->isMine_ = true;
    own->type_ = type;
    return own;
}

bool ChatModel::initWithJson(const Json::Value& value) {
    if (value.isNull()) return false;
    const JsonView sent{value};
    owner_ = currentUserId();
    message_ = sent["msg"].text();
    timestamp_ = sent["time"].integer();
    senderId_ = sent["sender"]["id"].id();
    // A message that names no receiver counts as sent to the local player.
    receiverId_ = sent.has("receiver") ? sent["receiver"].id() : owner_;
    isMine_ = senderId_ == owner_;
    msgType_ = static_cast<MessageType>(sent["type"].integer(static_cast<int>(MessageType::Text)));
    // Kept as text, so that the database can store it and `jump` can parse it again.
    params_ = sent["params"].isNull() ? std::string{} : styledJson(sent["params"]);
    return true;
}

FriendModel* ChatModel::friendModel() const {
    return UserManager::getInstance()->getFriend(friendId());
}

ChatModel::Writer ChatModel::writer() const {
    if (isMine_) {
        const UserModel* user = currentUser();
        return user ? Writer{user->name(), user->info()->icon(), user->exp()->level(), user->exp()->vip()} : Writer{};
    }
    const FriendModel* contact = friendModel();
    return contact ? Writer{contact->name(), contact->icon(), contact->level(), contact->vip()} : Writer{};
}

std::string ChatModel::name() const {
    return writer().name;
}

std::string ChatModel::icon() const {
    return writer().icon;
}

int ChatModel::level() const {
    return writer().level;
}

int ChatModel::vip() const {
    return writer().vip;
}

void ChatModel::jump() const {
    if (msgType_ != MessageType::Link) return;
    const auto link = parseJson(params_);
    if (!link) return;
    if (JsonView{*link}[kKind].integer() == kBossLink) {
        // The boss is looked up under the writer of the message. `friendId()` would not do, since
        // for an own message it names the receiver.
        followBossLink(*link, isMine_ ? currentUserId() : senderId_);
    } else {
        logLine("未知的链接类型 : %s", params_);
    }
}

}  // namespace Quillmoor
