/*
 * Holds the profile as initWithJson last read it and hands it out through getters. Only the icon
 * and the signature can be replaced one at a time. The string getters return references to the
 * members, so a caller that needs the old text after a change must copy it.
 */
#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The player's profile.
class UserInfoModel : public Record<UserInfoModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }
    const std::string& signature() const { return signature_; }
    void set_signature(std::string signature) { signature_ = std::move(signature); }
    const std::string& title() const { return title_; }
    int sex() const { return sex_; }
    // The same field as sex(), under a second name.
    int gender() const { return sex_; }
    int registerTime() const { return registerTime_; }
    int lastLoginTime() const { return lastLoginTime_; }
    const std::string& locationName() const { return locationName_; }

private:
    std::string icon_;
    std::string signature_;
    std::string title_;
    int sex_ = 0;
    int registerTime_ = 0;
    int lastLoginTime_ = 0;
    std::string locationName_;
};

}  // namespace Quillmoor
