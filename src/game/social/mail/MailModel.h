#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class RewardList;

/// One mail. One that comes without content is written from its template, and refused when there is none.
class MailModel : public Record<MailModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    /// Also the id of its `MailTemplateModel`.
    int type() const { return type_; }
    int timestamp() const { return timestamp_; }
    const std::string& sender() const { return sender_; }
    const std::string& title() const { return title_; }
    const std::string& content() const { return content_; }
    /// The values that the template was filled with.
    const std::vector<std::string>& infos() const { return infos_; }
    RewardList* rewardList() const { return rewardList_; }

    bool isRead() const { return isRead_; }
    void set_isRead(bool read) { isRead_ = read; }
    bool hasReward() const { return hasReward_; }
    void set_hasReward(bool has) { hasReward_ = has; }
    /// The rewards have been taken.
    bool isReceived() const { return isReceived_; }
    void set_isReceived(bool received) { isReceived_ = received; }
    bool hasRewardWaiting() const { return hasReward_ && !isReceived_; }

private:
    bool writeFromTemplate(JsonView values);

    int type_ = 0;
    int timestamp_ = 0;
    std::string sender_;
    std::string title_;
    std::string content_;
    std::vector<std::string> infos_;
    Retained<RewardList> rewardList_;
    bool isRead_ = false;
    bool hasReward_ = false;
    bool isReceived_ = false;
};

}  // namespace Quillmoor
