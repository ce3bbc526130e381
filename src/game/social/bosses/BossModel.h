#pragma once

#include <map>
#include <set>

#include "core/records/BasicModel.h"

namespace Quillmoor {

class BossConfigModel;
class FightPetRegiment;
class FriendModel;
class PetModel;
class RewardList;

/// One fight against a boss: who fought it, and its hit points before and after, in percent.
class BossFightRecordModel : public Record<BossFightRecordModel> {
public:
    bool initWithJson(const Json::Value& value) override;

    FriendModel* user() const { return user_; }
    int oldPercent() const { return oldPercent_; }
    int newPercent() const { return newPercent_; }
    int time() const { return time_; }

private:
    Retained<FriendModel> user_;
    int oldPercent_ = 0;
    int newPercent_ = 0;
    int time_ = 0;
};

/// What world and guild bosses share: the kind, the summoner, the pets, the fights against them and the boxes won.
class BossBase : public BasicModel {
public:
    const std::string& bossId() const { return bossId_; }
    void set_bossId(std::string id) { bossId_ = std::move(id); }
    /// The summoner.
    const std::string& bossOwnerName() const { return bossOwnerName_; }
    void set_bossOwnerName(std::string name) { bossOwnerName_ = std::move(name); }
    /// Its pets, each with the hit points it has left.
    RetainedVector<PetModel> boss() const { return boss_; }
    void set_boss(RetainedVector<PetModel> pets) { boss_ = std::move(pets); }
    RetainedVector<BossFightRecordModel> fightRecords() const { return fightRecords_; }
    void set_fightRecords(RetainedVector<BossFightRecordModel> records) { fightRecords_ = std::move(records); }
    /// The boxes won.
    RetainedVector<RewardList> bossRewards() const { return bossRewards_; }
    void set_bossRewards(RetainedVector<RewardList> rewards) { bossRewards_ = std::move(rewards); }

    /// The defending side, whose pets start with the hit points that they have left.
    FightPetRegiment* getFightPetRegiment() const;

protected:
    std::string bossId_;
    std::string bossOwnerName_;
    RetainedVector<PetModel> boss_;
    RetainedVector<BossFightRecordModel> fightRecords_;
    RetainedVector<RewardList> bossRewards_;
};

/// A world boss that somebody has summoned. The server owns it; this is what the device last heard of it.
/// Its id is the instance's; `bossId` names its `BossConfigModel`.
class BossModel : public Record<BossModel, BossBase> {
public:
    bool initWithJson(const Json::Value& value) override;
    /// Takes the whole record, which always succeeds. Lists are replaced, not added to.
    void updateWithJson(const Json::Value& value);

    int battleTimes() const { return battleTimes_; }
    void set_battleTimes(int times) { battleTimes_ = times; }
    /// The battles bought.
    int vipBuyTimes() const { return vipBuyTimes_; }
    void set_vipBuyTimes(int times) { vipBuyTimes_ = times; }
    /// The hit points left, in percent.
    int hpPercent() const { return hpPercent_; }
    void set_hpPercent(int percent) { hpPercent_ = percent; }
    bool isDead() const { return isDead_; }
    void set_isDead(bool dead) { isDead_ = dead; }
    /// The friends invited, as the server last counted them.
    int inviteTimes() const { return inviteTimes_; }
    /// The friend who is fighting it now, or null.
    FriendModel* fightUser() const { return fightUser_; }
    void set_fightUser(FriendModel* user);
    /// Null when the table has no row of its kind.
    BossConfigModel* config() const { return config_; }
    void set_config(BossConfigModel* config);
    /// The ids of the friends invited to help.
    const std::vector<std::string>& inviteList() const { return inviteList_; }

    void addFightRecordJson(const Json::Value& value);
    /// Leaves `inviteTimes` as the server counted it.
    void addInviteFriend(const std::string& friendId);
    bool findBattledFriend(const std::string& friendId) const { return battledFriends_.contains(friendId); }
    void addSoul(const std::string& soulId) { souls_[soulId] = 1; }
    /// The souls of that kind that have dropped; 0 for a kind not known.
    int getSoul(const std::string& soulId) const;
    /// Where that soul lies; 0 for a kind not known.
    int getSoulPoi(const std::string& soulId) const;

private:
    void readSouls(JsonView souls);

    int battleTimes_ = 0;
    int vipBuyTimes_ = 0;
    int hpPercent_ = 0;
    bool isDead_ = false;
    int inviteTimes_ = 0;
    Retained<FriendModel> fightUser_;
    Retained<BossConfigModel> config_;
    std::vector<std::string> inviteList_;
    std::map<std::string, int> souls_;
    std::map<std::string, int> soulPlaces_;
    std::set<std::string> battledFriends_;
};

}  // namespace Quillmoor
