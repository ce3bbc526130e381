#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The wording of a kind of mail, of which the server sends only the values.
class MailTemplateModel : public Record<MailTemplateModel> {
public:
    static std::string getModelCacheFileName() { return "mail"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& sender() const { return sender_; }
    int isAuto() const { return isAuto_; }
    const std::string& title() const { return title_; }
    /// With a "%s" for each value.
    const std::string& info() const { return info_; }

    /// Slots beyond the values stay as they are, and values beyond the slots are dropped.
    std::string generateContent(const std::vector<std::string>& values) const;

private:
    std::string sender_;
    int isAuto_ = 0;
    std::string title_;
    std::string info_;
};

/// The wording of an announcement that runs across the screen, of which the server pushes only the values.
class NoticeModel : public Record<NoticeModel> {
public:
    /// Posted with the text of an announcement.
    static constexpr const char* kNewNotification = "New_Notification";

    static std::string getModelCacheFileName() { return "notice"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& pid() const { return pid_; }
    const std::string& condition() const { return condition_; }
    int cycle() const { return cycle_; }
    int cycletimes() const { return cycletimes_; }
    /// With a "%s" for each value.
    const std::string& des() const { return des_; }

    /// Filled like a mail. A value that is a number reads as an empty text.
    std::string generateContent(const Json::Value& values) const;

private:
    std::string pid_;
    std::string condition_;
    int cycle_ = 0;
    int cycletimes_ = 0;
    std::string des_;
};

/// A piece of news from those who run the game.
class SystemNotificationModel : public Record<SystemNotificationModel> {
public:
    static std::string getModelCacheFileName() { return "inform"; }

    bool initWithJson(const Json::Value& value) override;

    const std::string& date() const { return date_; }
    const std::string& title() const { return title_; }
    const std::string& content() const { return content_; }

private:
    std::string date_;
    std::string title_;
    std::string content_;
};

}  // namespace Quillmoor
