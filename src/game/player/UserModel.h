#pragma once

#include <ctime>
#include <map>

#include "core/containers/ObjectVector.h"
#include "game/player/user/UserExperienceModel.h"
#include "game/player/user/UserInfoModel.h"
#include "game/player/user/UserWealthModel.h"

namespace Quillmoor {

class FightPetRegiment;
class NetworkResponse;
class PetBagModel;
class PetModel;

/// The signed-in player as the server last described it. Reading it from the data of "user/init" also hands each
/// manager its share of that data. See CurrentUser.h for the short way to it.
class UserModel : public Record<UserModel> {
public:
    using Callback = std::function<void(UserModel* user, int code, const std::string& message)>;
    /// By lineup position, 1 to 6.
    using PetsByPosition = std::map<int, Retained<PetModel>>;

    /// A player who has nothing.
    bool init() override;
    bool initWithJson(const Json::Value& data) override;
    /// Reads the day's counters from the member "login".
    void initLoginInfoWithJson(const Json::Value& data);
    /// Sets the counters of every kind of draw from the data of "user/init", "user/otherInfo" or "draw/info".
    void initLottoryWithJson(const Json::Value& data);
    /// Text that is not JSON changes nothing.
    void initLottoryWithString(const std::string& text);
    /// Starts the cool-downs; there is one, that of energy.
    void updateCDWithJson(const Json::Value& cd);

    // The four parts; none is ever null.
    UserInfoModel* info() const { return info_; }
    UserExperienceModel* exp() const { return exp_; }
    UserWealthModel* wealth() const { return wealth_; }
    PetBagModel* petBag() const { return petBag_; }

    // Resources

    int getReputation(int id) const;
    // These two refuse a negative amount. They reach the wealth alone: experience and energy change by reply events.
    void addReputation(int id, int amount);
    void subReputation(int id, int amount);
    bool subEnergy(int amount) { return exp_->subEnergy(amount); }

    // Pets

    /// The race of the player's main pet.
    const std::string& mainPetId() const { return mainPetId_; }
    RetainedVector<PetModel> getPetList() const;
    /// The occupied positions of the lineup.
    PetsByPosition getFightPetList() const;
    /// The lineup as a new side for a battle, kept until the next call.
    FightPetRegiment* getFightPetRegiment();
    /// The cheapest first.
    ObjectVector* getPetsForDecomposition() const;
    bool changePetPosition(const std::string& petId, int position);
    void lineUpFinished(const PetsByPosition& lineup);
    void uploadLineUpInfo(Callback callback);

    // Red dots. The first three ask the lineup, the next two the whole bag.

    bool canPetUpgrade() const;
    bool canPetAdvance() const;
    bool canSkillUpgrade() const;
    bool canPetEvolution() const;
    int canLearnSkillPetCount() const;
    bool showMasterSkillRedPoint() const;

    // The trainer's own skills, which are rows of `UserSkillModel`.

    /// `user` is the object that has "masterSkill", "upMasterSkill" and "skillLearn".
    void initSkillWithJson(const Json::Value& user);
    void initSkillWithString(const std::string& text);
    /// Those that have been learned.
    ObjectVector* skills() const { return skills_; }
    /// Those that are taken into battle.
    ObjectVector* upSkills() const { return upSkills_; }
    /// Every skill of a line, each at the level that the player has, or else at its first.
    ObjectVector* getMasterSkillByType(int type) const;
    /// False when there is no such skill.
    bool addNewMasterSkill(const std::string& id);
    void masterSkillUpgrade(const std::string& newId, const std::string& oldId);
    void skillLineUpFinished(ObjectVector* skills);

    void studySkill(const std::string& sid, Callback callback);
    void upgradeSkill(const std::string& sid, Callback callback);
    void forgetSkill(const std::string& sid, Callback callback);
    void uploadMasterSkillInfo(ObjectVector* skills, Callback callback);

    // The three lines of training: JinJi (assault), AnYing (shadow) and ShengGuang (light). Each stands at a row of
    // `UserSkillLearnModel`, with some experience towards the next.

    const std::string& currentJinJiId() const { return jinJi_.id; }
    void set_currentJinJiId(std::string id) { jinJi_.id = std::move(id); }
    const std::string& currentAnYingId() const { return anYing_.id; }
    void set_currentAnYingId(std::string id) { anYing_.id = std::move(id); }
    const std::string& currentShengGuangId() const { return shengGuang_.id; }
    void set_currentShengGuangId(std::string id) { shengGuang_.id = std::move(id); }
    int currentJinJiExp() const { return jinJi_.exp; }
    void set_currentJinJiExp(int exp) { jinJi_.exp = exp; }
    int currentAnYingExp() const { return anYing_.exp; }
    void set_currentAnYingExp(int exp) { anYing_.exp = exp; }
    int currentShengGuangExp() const { return shengGuang_.exp; }
    void set_currentShengGuangExp(int exp) { shengGuang_.exp = exp; }
    void updateMasterSkillLearn(const std::string& learnId, int exp);
    /// The fighting power of the lines' bonuses, as it is now.
    int getMaskerSkillFightingPower() const;
    /// The same, as it was when the skills were last read.
    int maskerSkillFightingPower() const { return maskerSkillFightingPower_; }

    // Today

    int flowerLeft() const { return flowerLeft_; }
    void set_flowerLeft(int count) { flowerLeft_ = count; }
    /// Battles against friends.
    int pvpLeft() const { return pvpLeft_; }
    void set_pvpLeft(int count) { pvpLeft_ = count; }
    int buyEnergyNumber() const { return buyEnergyNumber_; }
    void set_buyEnergyNumber(int count) { buyEnergyNumber_ = count; }
    int buyGoldNumber() const { return buyGoldNumber_; }
    void set_buyGoldNumber(int count) { buyGoldNumber_ = count; }
    /// Purchases of map capacity.
    int buyPowerNumber() const { return buyPowerNumber_; }
    void set_buyPowerNumber(int count) { buyPowerNumber_ = count; }
    bool isCheckedInToday() const { return isCheckedInToday_; }
    void set_isCheckedInToday(bool done) { isCheckedInToday_ = done; }
    int checkedInNumber() const { return checkedInNumber_; }
    void set_checkedInNumber(int count) { checkedInNumber_ = count; }
    /// The hour of the last coffee break.
    int coffeeTime() const { return coffeeTime_; }
    void set_coffeeTime(int hour) { coffeeTime_ = hour; }
    /// A coffee break is on, and it is not the one already taken.
    bool canDrinkCoffee() const;
    /// Today's scans of the map.
    int getScanMapCount() const;
    /// The counter that a `DotCondition` names; 0 when the server has sent none.
    int getDotCount(const std::string& key) const;

    // Gifts

    /// The next gift for time spent online.
    int onlineId() const { return onlineId_; }
    void set_onlineId(int id) { onlineId_ = id; }
    std::time_t onlineStartTime() const { return onlineStartTime_; }
    void set_onlineStartTime(std::time_t time) { onlineStartTime_ = time; }
    /// The seconds that were left at `onlineStartTime`.
    int onlineCountDown() const { return onlineCountDown_; }
    void set_onlineCountDown(int seconds) { onlineCountDown_ = seconds; }
    /// The seconds that are left now.
    int getOnlineCountDown() const;
    void setOnlineCountDown(int seconds);

    /// The latest day whose login gift has been received.
    int receivedSevenDayCount() const { return receivedSevenDayCount_; }
    /// A day's gift has been reached and not yet taken.
    bool hasSevenDayReward() const;
    int firstPayState() const { return firstPayState_; }
    void set_firstPayState(int state) { firstPayState_ = state; }
    const std::vector<std::string>& receivedLevelGiftIds() const { return receivedLevelGiftIds_; }
    bool isLevelGiftReceived(const std::string& id) const;
    void addLevelGiftReceived(std::string id) { receivedLevelGiftIds_.push_back(std::move(id)); }
    bool isBuyFund() const { return isBuyFund_; }
    void set_isBuyFund(bool bought) { isBuyFund_ = bought; }
    const std::vector<std::string>& receivedFundGiftIds() const { return receivedFundGiftIds_; }
    void addFundGiftReceived(std::string id) { receivedFundGiftIds_.push_back(std::move(id)); }

    // Other players

    int friendRequestNumber() const { return friendRequestNumber_; }
    void set_friendRequestNumber(int count) { friendRequestNumber_ = count; }
    /// Flowers received.
    int flowerNum() const { return flowerNum_; }
    void set_flowerNum(int count) { flowerNum_ = count; }
    int friendShip() const { return friendShip_; }
    void set_friendShip(int points) { friendShip_ = points; }
    bool worldChat() const { return worldChat_; }
    void set_worldChat(bool on) { worldChat_ = on; }
    bool privateChat() const { return privateChat_; }
    void set_privateChat(bool on) { privateChat_ = on; }
    int getFriendEventNum(const std::string& name) const;
    void addFriendEventNum(const std::string& name, int count);

    /// The rows of `ProvinceModel` whose stage has been passed.
    ObjectVector* passedProvinces() const { return passedProvinces_; }

private:
    using Counters = std::map<std::string, int>;

    struct TrainingLine {
        std::string id;
        int exp = 0;
    };

    void readParts(JsonView data);
    void readGifts(JsonView user);
    void readPurchases(JsonView login);
    void readSevenDayGifts(JsonView login);
    void readOnlineGift(JsonView login);
    void readCounters(JsonView login);

    /// Tells the caller of a request how it went.
    void report(const Callback& callback, const NetworkResponse* reply);
    /// Null for a type other than 1, 2 or 3.
    TrainingLine* trainingLine(int type);
    void readTrainingLines(JsonView lines);
    void skillOperation(const std::string& sid, const std::string& path, Callback callback);

    Retained<UserInfoModel> info_;
    Retained<UserExperienceModel> exp_;
    Retained<UserWealthModel> wealth_;
    Retained<PetBagModel> petBag_;
    Retained<FightPetRegiment> fightPetRegiment_;
    std::string mainPetId_;
    Retained<ObjectVector> passedProvinces_;

    Retained<ObjectVector> skills_;
    Retained<ObjectVector> upSkills_;
    TrainingLine jinJi_;
    TrainingLine anYing_;
    TrainingLine shengGuang_;
    int maskerSkillFightingPower_ = 0;

    int flowerLeft_ = 0;
    int pvpLeft_ = 0;
    int buyEnergyNumber_ = 0;
    int buyGoldNumber_ = 0;
    int buyPowerNumber_ = 0;
    bool isCheckedInToday_ = false;
    int checkedInNumber_ = 0;
    int coffeeTime_ = 0;
    Counters dotCounts_;

    int onlineId_ = 0;
    std::time_t onlineStartTime_ = 0;
    int onlineCountDown_ = 0;
    int receivedSevenDayCount_ = 0;
    int firstPayState_ = 0;
    std::vector<std::string> receivedLevelGiftIds_;
    bool isBuyFund_ = false;
    std::vector<std::string> receivedFundGiftIds_;

    int friendRequestNumber_ = 0;
    int flowerNum_ = 0;
    int friendShip_ = 0;
    bool worldChat_ = true;
    bool privateChat_ = true;
    Counters friendEventNums_;
};

}  // namespace Quillmoor
