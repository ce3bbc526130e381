#pragma once

#include "game/social/mail/MailModel.h"

namespace Quillmoor {

/// The player's mail box, with the counts behind its red dots.
class MailManager : public Object, public Singleton<MailManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;

    RetainedVector<MailModel> mailList() const { return mailList_; }
    int unreadMailCount() const { return unreadMailCount_; }
    /// The mails whose rewards have yet to be taken.
    int unreceivedMailCount() const { return unreceivedMailCount_; }
    /// The box has been filled since it was last cleared.
    bool isReady() const { return isReady_; }
    void set_isReady(bool ready) { isReady_ = ready; }

    /// The box is empty meanwhile, and stays so after a failure.
    void downloadMailList(Callback callback);
    /// Adds the server's whole list, sorts the box and makes it ready.
    void fill(const Json::Value& mails);
    void clearData();

    /// Puts the mail at the front, unless its id is in the box already.
    void addNewMail(const Json::Value& value);
    void addNewMails(const Json::Value& mails);
    /// The newest first.
    void sortMail();

    // These three only note what a script has settled with the server. An id that is not in the box changes nothing.
    void setMailReaded(const std::string& id);
    void recieveReward(const std::string& id);
    void deleteMail(const std::string& id);

private:
    MailModel* findMail(const std::string& id) const;
    /// Adds the mail to the counts, or with -1 takes it out of them.
    void count(const MailModel* mail, int weight);

    RetainedVector<MailModel> mailList_;
    int unreadMailCount_ = 0;
    int unreceivedMailCount_ = 0;
    bool isReady_ = false;
};

}  // namespace Quillmoor
