/*
 * Reads one step of a trainer skill's learning line and works out its place, its neighbours and
 * what the steps before it have given. The id carries the place: its last two digits are the level
 * and the two before them the stage. The first reward is unpacked into plain fields for display,
 * and each step stores the sum of all earlier property rewards, built on the sum of its
 * predecessor.
 */
#include "game/skills/UserSkillLearnModel.h"

#include "core/tables/DataManager.h"
#include "core/utils/Text.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/PetRewards.h"
#include "game/player/rewards/RewardList.h"
#include "game/skills/UserSkillModel.h"

namespace Quillmoor {
namespace {

constexpr int kIdsPerStage = 100;
constexpr int kLevelsPerStage = 12;
constexpr int kFirstLevel = 1;
/// A trainer skill's level is the last two digits of its id.
constexpr int kIdsPerSkill = 100;
constexpr int kSkillsPerLine = 4;

}  // namespace

bool UserSkillLearnModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    type_ = row["type"].integer();
    totalExp_ = row["totalexp"].integer();
    expEachTime_ = row["experience"].integer();
    critProb_ = row["critprob"].integer();
    critTimes_ = row["crittimes"].integer();
    userSkill_ = findRow<UserSkillModel>(row["masterskill"].integer());
    rewards_ = RewardList::createWithJson(row["reward"]);
    costCondition_ = ConditionList::createWithJson(row["cost"]);
    cost_ = ConditionList::firstCount(costCondition_);
    // The order matters from here: the sum of earlier rewards looks up the previous step by the id
    // worked out in this call, and describeReward needs the rewards read above.
    readPlaceInLine(row);
    describeReward();
    sumEarlierRewards();
    return true;
}

void UserSkillLearnModel::readPlaceInLine(JsonView row) {
    const std::int64_t number = Utils::String::toInt(id());
    // Id 1203 gives level 3 of stage 12.
    level_ = static_cast<int>(number % kIdsPerStage);
    stage_ = static_cast<int>(number / kIdsPerStage % kIdsPerStage);
    // A next column other than 0 wins over counting on. Counting alone leads from 212 to 213, so a
    // step into the next stage has to be given by the column. A negative value means that there is
    // no next step.
    nextId_ = row["next"].integer() != 0 ? row["next"].integer() : number + 1;
    // The first level of a stage follows the twelfth of the stage before, so the unused ids
    // between them are skipped: 301 - 1 - 88 = 212. Within a stage, 305 simply gives 304.
    previousId_ = number - 1 - (level_ == kFirstLevel ? kIdsPerStage - kLevelsPerStage : 0);
    // Requirements are taken only as a pair; with any other number of entries both stay null.
    if (const JsonView required = row["condition"]; required.size() == 2) {
        requirement1_ = findRow<UserSkillLearnModel>(required[0].integer());
        requirement2_ = findRow<UserSkillLearnModel>(required[1].integer());
    }
}

const PetPropertyReward* UserSkillLearnModel::propertyReward() const {
    // Only the first reward counts. The result is null when the list is empty or that reward is of
    // another kind. The reward list itself must have been read before.
    return rewards_->rewards().empty() ? nullptr : dynamic_cast<PetPropertyReward*>(rewards_->rewards().front().get());
}

void UserSkillLearnModel::describeReward() {
    const PetPropertyReward* reward = propertyReward();
    // The property fields keep their defaults when the first reward is not a property.
    if (!reward) return;
    property_ = PropertyModel::pinyinOfField(reward->propertyField());
    propertyChinese_ = PropertyModel::getName(reward->propertyField());
    propertyNameIcon_ = PropertyModel::getNameIcon(reward->propertyField());
    propertyAmount_ = reward->count();
    faction_ = reward->faction();
    if (const FactionModel* row = findRow<FactionModel>(faction_)) factionIcon_ = row->icon();
}

void UserSkillLearnModel::sumEarlierRewards() {
    const UserSkillLearnModel* previous = priviousLevelModel();
    // Cloned, since adding to the predecessor's own object would change its sum too. The
    // predecessor must already have its sum at this point. This step's own reward is left out: if
    // levels 1 and 2 give 5 and 7 of one property, level 3 stores 12.
    totalPropertyAdd_ = previous ? previous->totalPropertyAdd_->clone() : PropertyModel::createEmpty();
    if (const PetPropertyReward* reward = previous ? previous->propertyReward() : nullptr) {
        totalPropertyAdd_->addProperty(reward->propertyField(), reward->count());
    }
}

UserSkillLearnModel* UserSkillLearnModel::nextLevelModel() const {
    return nextId_ > 0 ? findRow<UserSkillLearnModel>(nextId_) : nullptr;
}

UserSkillLearnModel* UserSkillLearnModel::priviousLevelModel() const {
    return previousId_ > 0 ? findRow<UserSkillLearnModel>(previousId_) : nullptr;
}

ObjectVector* UserSkillLearnModel::userSkillsOfThisType() const {
    using Utils::String::toInt;
    ObjectVector* skills = DataManager::getInstance()->getByFilter<UserSkillModel>([this](const UserSkillModel& skill) {
        // Picks each trainer skill of this type once, by its first level: an id ending in 01.
        return skill.type() == type_ && toInt(skill.id()) % kIdsPerSkill == kFirstLevel;
    });
    // Compared as numbers, because as text 1001 would come before 201.
    skills->sort<UserSkillModel>(
        [](const auto* first, const auto* second) { return toInt(first->id()) < toInt(second->id()); });
    // Answers the line only when it is complete with exactly four skills; otherwise null, so
    // callers must check.
    return skills->size() == kSkillsPerLine ? skills : nullptr;
}

}  // namespace Quillmoor
