#pragma once

#include "core/records/BasicModel.h"
#include "game/social/chat/ChatType.h"

namespace Quillmoor {

/// Another player: a friend, or someone met in a chat. It has no table, so a lookup by id finds nothing.
class FriendModel : public Record<FriendModel> {
public:
    /// The record of someone met in that channel.
    static FriendModel* createContact(const Json::Value& value, ChatType chatType);

    bool initWithJson(const Json::Value& value) override;

    /// Takes over what a newer record says of the player. A private contact stays private.
    void update(const FriendModel* other);
    /// The name does not count.
    bool operator==(const FriendModel& other) const;

    const std::string& icon() const { return icon_; }
    void set_icon(std::string icon) { icon_ = std::move(icon); }
    int level() const { return level_; }
    void set_level(int level) { level_ = level; }
    int sex() const { return sex_; }
    void set_sex(int sex) { sex_ = sex; }
    int vip() const { return vip_; }
    void set_vip(int vip) { vip_ = vip; }
    const std::string& city() const { return city_; }
    void set_city(std::string city) { city_ = std::move(city); }

    // Between this player and the local one

    /// The id of the local player whose contact this is.
    const std::string& owner() const { return owner_; }
    void set_owner(std::string id) { owner_ = std::move(id); }
    ChatType chatType() const { return chatType_; }
    void set_chatType(ChatType type) { chatType_ = type; }
    /// When the two last wrote to each other.
    int sessionTime() const { return sessionTime_; }
    void set_sessionTime(int time) { sessionTime_ = time; }
    int isFlower() const { return isFlower_; }
    void set_isFlower(int flag) { isFlower_ = flag; }
    int isBattle() const { return isBattle_; }
    void set_isBattle(int flag) { isBattle_ = flag; }
    int help() const { return help_; }
    void set_help(int help) { help_ = help; }
    int friendship() const { return friendship_; }
    void set_friendship(int points) { friendship_ = points; }
    bool invited() const { return invited_; }
    void set_invited(bool invited) { invited_ = invited; }

    // The last known position, in whole degrees

    int lng() const { return lng_; }
    void set_lng(int degrees) { lng_ = degrees; }
    int lat() const { return lat_; }
    void set_lat(int degrees) { lat_ = degrees; }
    /// The id of the place.
    int pid() const { return pid_; }
    void set_pid(int id) { pid_ = id; }
    int lasttime() const { return lasttime_; }
    void set_lasttime(int time) { lasttime_ = time; }
    const std::string& lastcity() const { return lastcity_; }
    void set_lastcity(std::string city) { lastcity_ = std::move(city); }

private:
    void readPosition(JsonView position);

    std::string icon_;
    int level_ = 0;
    int sex_ = 0;
    int vip_ = 0;
    std::string city_;

    std::string owner_;
    ChatType chatType_ = ChatType::None;
    int sessionTime_ = 0;
    int isFlower_ = 0;
    int isBattle_ = 0;
    int help_ = 0;
    int friendship_ = 0;
    bool invited_ = false;

    int lng_ = 0;
    int lat_ = 0;
    int pid_ = 0;
    int lasttime_ = 0;
    std::string lastcity_;
};

}  // namespace Quillmoor
