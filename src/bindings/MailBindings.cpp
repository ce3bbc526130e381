/*
 * Gives scripts access to mail, notices and system notifications. Mails are reached through the
 * MailManager singleton, which downloads, lists, counts, sorts and deletes them. Notices and
 * system notifications are table records instead, each fetched through its own getter.
 */
#include "bindings/Tables.h"
#include "game/player/rewards/RewardList.h"
#include "game/social/mail/MailManager.h"
#include "game/social/mail/MailTables.h"

namespace Quillmoor {

void bindMail(Module& qm) {
    // The strings are the names scripts call by. Changing one, such as setMailReaded or
    // recieveReward, still compiles but breaks callers at run time. The nullptr lets a script call
    // downloadMailList without a callback.
    qm.add<MailManager>("MailManager")
        .singleton()
        .property("isReady", &MailManager::isReady, &MailManager::set_isReady)
        .method("downloadMailList", &MailManager::downloadMailList, nullptr)
        .method("mailList", &MailManager::mailList)
        .method("unreadMailCount", &MailManager::unreadMailCount)
        .method("unreceivedMailCount", &MailManager::unreceivedMailCount)
        .method("clearData", &MailManager::clearData)
        .method("addNewMail", &MailManager::addNewMail)
        .method("addNewMails", &MailManager::addNewMails)
        .method("sortMail", &MailManager::sortMail)
        .method("setMailReaded", &MailManager::setMailReaded)
        .method("recieveReward", &MailManager::recieveReward)
        .method("deleteMail", &MailManager::deleteMail);

    // No table getter is registered for mails, since they come from the manager's list. The three
    // flags have setters bound straight to the record, apart from setMailReaded and recieveReward
    // on MailManager.
    addRecord<MailModel>(qm, "MailModel")
        .property("isRead", &MailModel::isRead, &MailModel::set_isRead)
        .property("hasReward", &MailModel::hasReward, &MailModel::set_hasReward)
        .property("isReceived", &MailModel::isReceived, &MailModel::set_isReceived)
        .method("type", &MailModel::type)
        .method("timestamp", &MailModel::timestamp)
        .method("sender", &MailModel::sender)
        .method("title", &MailModel::title)
        .method("content", &MailModel::content)
        .method("infos", &MailModel::infos)
        .method("rewardList", &MailModel::rewardList);

    // generateContent is bound beside des, so a script can ask for either the built content or the
    // des value.
    addRecord<NoticeModel>(qm, "NoticeModel")
        .method("pid", &NoticeModel::pid)
        .method("condition", &NoticeModel::condition)
        .method("cycle", &NoticeModel::cycle)
        .method("cycletimes", &NoticeModel::cycletimes)
        .method("des", &NoticeModel::des)
        .method("generateContent", &NoticeModel::generateContent);
    addTableGetter<NoticeModel>(qm, "getNoticeModel");

    addRecord<SystemNotificationModel>(qm, "SystemNotificationModel")
        .method("date", &SystemNotificationModel::date)
        .method("title", &SystemNotificationModel::title)
        .method("content", &SystemNotificationModel::content);
    addTableGetter<SystemNotificationModel>(qm, "getSystemNotificationModel");
}

}  // namespace Quillmoor
