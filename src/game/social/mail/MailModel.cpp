/*
 * Reads one mail from JSON and, when it brings no content of its own, composes it from the
 * template row for its type. The result of initWithJson is false only when there is neither
 * content nor such a row.
 */
#include "game/social/mail/MailModel.h"

#include "core/tables/DataManager.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/mail/MailTables.h"

namespace Quillmoor {

bool MailModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView mail{value};
    type_ = mail["type"].integer();
    timestamp_ = mail["time"].integer();
    sender_ = mail["from"].text();
    title_ = mail["title"].text();
    content_ = mail["content"].text();
    rewardList_ = RewardList::createWithJson(mail["reward"]);
    isRead_ = mail["isread"].boolean();
    hasReward_ = !rewardList_->rewards().empty();
    isReceived_ = mail["isReceived"].boolean();
    // The template is looked up by type_, which must have been read by now. A mail with its own
    // content skips this call, so its infos_ stays empty.
    return !content_.empty() || writeFromTemplate(mail["info"]);
}

bool MailModel::writeFromTemplate(JsonView values) {
    infos_ = values.texts();
    const auto* wording = findRow<MailTemplateModel>(type_);
    if (!wording) return false;
    content_ = wording->generateContent(infos_);
    return true;
}

}  // namespace Quillmoor
