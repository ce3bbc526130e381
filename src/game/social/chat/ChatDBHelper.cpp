/*
 * Maps chat messages to rows of the table "chat" and back. Inserts bind their values by position,
 * and reads fetch them by the same positions. Queries and removals hand the table's description to
 * the base class. The `ChatType` isn't stored, so a message read back has `ChatType::None`.
 */
#include "game/social/chat/ChatDBHelper.h"

#include "core/storage/DBManager.h"
#include "game/social/chat/ChatModel.h"

namespace Quillmoor {
namespace {

// Must keep the order of the values in `insert`, which names no columns; a change to one alone
// would put values into the wrong fields.
enum Column { kId, kSenderId, kReceiverId, kMessage, kIsMine, kTime, kType, kParams, kIsRead, kOwner };

BasicModel* readMessage(const SqlStatement& row) {
    ChatModel* chat = ChatModel::create();
    chat->set_id(row.text(kId));
    chat->set_senderId(row.text(kSenderId));
    chat->set_receiverId(row.text(kReceiverId));
    chat->set_message(row.text(kMessage));
    chat->set_isMine(row.integer(kIsMine) != 0);
    chat->set_timestamp(row.integer(kTime));
    chat->set_msgType(static_cast<MessageType>(row.integer(kType)));
    chat->set_params(row.text(kParams));
    chat->set_isRead(row.integer(kIsRead));
    chat->set_owner(row.text(kOwner));
    return chat;
}

}  // namespace

// The row id keeps the messages of one second in order.
const BasicDBHelper::Table ChatDBHelper::kTable{"chat", "time desc, rowid desc", readMessage};

bool ChatDBHelper::insert(BasicModel* record) {
    const auto* chat = dynamic_cast<ChatModel*>(record);
    if (!chat) return false;
    return DBManager::getInstance()->insert(
        "insert into chat values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {chat->id(), chat->senderId(), chat->receiverId(), chat->message(), chat->isMine() ? 1 : 0, chat->timestamp(),
         static_cast<int>(chat->msgType()), chat->params(), chat->isRead(), chat->owner()});
}

bool ChatDBHelper::update(BasicModel* record) {
    const auto* chat = dynamic_cast<ChatModel*>(record);
    if (!chat) return false;
    std::string sql = "update chat set isread = ? where id = ? and owner = ?";
    SqlValues values{chat->isRead(), chat->id(), chat->owner()};
    // An empty id would match all of the owner's messages without one, so sender, receiver, time
    // and text narrow the choice. Two equal texts to one friend in the same second are still
    // marked together. The values follow the order of the placeholders.
    if (chat->id().empty()) {
        sql += " and senderId = ? and receiverId = ? and time = ? and message = ?";
        values.insert(values.end(), {chat->senderId(), chat->receiverId(), chat->timestamp(), chat->message()});
    }
    return DBManager::getInstance()->update(sql, values);
}

BasicDBHelper::Records ChatDBHelper::queryByCondition(const std::string& condition, const SqlValues& values,
                                                      int limit) {
    return selectOwned(kTable, condition, values, limit);
}

bool ChatDBHelper::remove(const std::string& condition, const SqlValues& values) {
    return removeFrom(kTable, condition, values);
}

}  // namespace Quillmoor
