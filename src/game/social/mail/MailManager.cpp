/*
 * Holds the mail box and keeps two running counts in step with it: unread mails and rewards still
 * waiting. The counts are not worked out from the list again; each method that adds, removes or
 * marks a mail adjusts them by what that mail contributed until then. A flag set directly on a
 * mail is therefore not reflected in them. A download clears the box, fills it from the reply and
 * then calls back.
 */
#include "game/social/mail/MailManager.h"

#include <algorithm>

#include "net/NetworkManager.h"

namespace Quillmoor {

void MailManager::downloadMailList(Callback callback) {
    clearData();
    NetworkManager::getInstance()->get("user/mail", {}, [this, callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView mails = reply->data()["mail"];
        // A reply without "mail" is a failure: the box stays empty, and the callback gets false
        // with the reply's message. The callback runs after the filling, so it can read the new
        // box.
        if (!mails.isNull()) fill(mails);
        if (callback) callback(!mails.isNull(), reply->message());
    });
}

void MailManager::fill(const Json::Value& mails) {
    addNewMails(mails);
    // Each mail was put at the front, which leaves the list in reverse order of arrival until it
    // is sorted.
    sortMail();
    isReady_ = true;
}

void MailManager::clearData() {
    mailList_.clear();
    unreadMailCount_ = 0;
    unreceivedMailCount_ = 0;
    isReady_ = false;
}

void MailManager::addNewMail(const Json::Value& value) {
    MailModel* mail = MailModel::createWithJson(value);
    // A refused mail or a known id leaves before the counts are touched. The copy already in the
    // box wins, along with its flags.
    if (!mail || findMail(mail->id())) return;
    mailList_.emplace(mailList_.begin(), mail);
    count(mail, 1);
}

void MailManager::addNewMails(const Json::Value& mails) {
    for (const JsonView mail : JsonView{mails}) addNewMail(mail);
}

void MailManager::sortMail() {
    // Mails with equal timestamps come out in no particular order, since std::sort is not stable.
    std::sort(mailList_.begin(), mailList_.end(),
              [](const MailModel* first, const MailModel* second) { return first->timestamp() > second->timestamp(); });
}

void MailManager::setMailReaded(const std::string& id) {
    MailModel* mail = findMail(id);
    if (!mail) return;
    // Tested before the flag is set, so marking the same mail twice lowers the count once.
    if (!mail->isRead()) --unreadMailCount_;
    mail->set_isRead(true);
}

void MailManager::recieveReward(const std::string& id) {
    MailModel* mail = findMail(id);
    if (!mail) return;
    // A mail without rewards, or with rewards already taken, does not lower the count.
    if (mail->hasRewardWaiting()) --unreceivedMailCount_;
    mail->set_isReceived(true);
}

void MailManager::deleteMail(const std::string& id) {
    MailModel* mail = findMail(id);
    if (!mail) return;
    // Counted out with its present flags: an unread mail with a reward waiting lowers both counts
    // by one, a read one without rewards neither.
    count(mail, -1);
    // The script that asks may still be showing it.
    std::erase(mailList_, FramePool::keep(mail));
}

MailModel* MailManager::findMail(const std::string& id) const {
    const auto found =
        std::find_if(mailList_.begin(), mailList_.end(), [&id](const MailModel* mail) { return mail->id() == id; });
    return found == mailList_.end() ? nullptr : found->get();
}

void MailManager::count(const MailModel* mail, int weight) {
    if (!mail->isRead()) unreadMailCount_ += weight;
    if (mail->hasRewardWaiting()) unreceivedMailCount_ += weight;
}

}  // namespace Quillmoor
