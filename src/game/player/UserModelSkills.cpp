/*
 * Keeps the player's learned skills in skills_, the battle line-up in upSkills_ and the progress
 * of three training lines. A user record from the server goes through initSkillWithJson, which
 * rebuilds both lists, the learned flags and the stored fighting power. Studying, upgrading and
 * forgetting share skillOperation and differ in the path they request. addNewMasterSkill,
 * masterSkillUpgrade, skillLineUpFinished and updateMasterSkillLearn change the same state on the
 * device without a request.
 */
#include "game/player/UserModel.h"

#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/utils/Text.h"
#include "game/pets/PropertyModel.h"
#include "game/skills/UserSkillLearnModel.h"
#include "game/skills/UserSkillModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

namespace {

constexpr SettingId kTrainingRedDot{10058};
constexpr int kMostSkillsInBattle = 3;
/// Where a training level's id names its line.
constexpr std::size_t kLineDigit = 2;

ObjectVector* skillsNamed(JsonView ids) {
    ObjectVector* skills = ObjectVector::create();
    for (const int id : ids.integers()) skills->push(findRow<UserSkillModel>(id));
    return skills;
}

// Looks at the first three slots and skips those that hold no skill, so a list of A, null, B, C
// gives A and B. A null list gives no ids.
std::vector<std::string> idsForBattle(const ObjectVector* skills) {
    std::vector<std::string> ids;
    for (int slot = 0; skills && slot < kMostSkillsInBattle; ++slot) {
        if (const auto* skill = skills->objectAt<UserSkillModel>(slot)) ids.push_back(skill->id());
    }
    return ids;
}

// The replacement goes to the end of the list, not into the old skill's place. A list without the
// old id stays as it is, so upgrading a skill that is not lined up adds nothing to the battle
// list.
void replaceSkill(ObjectVector* skills, const std::string& oldId, UserSkillModel* replacement) {
    UserSkillModel* old = skills->at<UserSkillModel>(oldId);
    if (!old) return;
    skills->remove(old);
    skills->push(replacement);
}

}  // namespace

void UserModel::initSkillWithJson(const Json::Value& value) {
    const JsonView user{value};
    skills_ = skillsNamed(user["masterSkill"]);
    upSkills_ = skillsNamed(user["upMasterSkill"]);
    // The flags are cleared before the learned skills are marked, since a forgotten skill is
    // absent from the new list and would otherwise keep its flag.
    for (UserSkillModel* skill : DataManager::getInstance()->getAll<UserSkillModel>()) skill->set_isLearned(false);
    for (UserSkillModel* skill : skills_->all<UserSkillModel>()) skill->set_isLearned(true);
    readTrainingLines(user["skillLearn"]);
    // Computed last because it reads the training lines that were just filled in.
    maskerSkillFightingPower_ = getMaskerSkillFightingPower();
}

void UserModel::initSkillWithString(const std::string& text) {
    if (const auto user = parseJson(text)) initSkillWithJson(*user);
}

void UserModel::readTrainingLines(JsonView lines) {
    for (const auto& [id, exp] : lines.members()) {
        if (id.size() <= kLineDigit) continue;
        // With the id "10204" the character at index 2 is '2', which selects anYing_. A line that
        // the record does not mention keeps its earlier id and exp.
        if (TrainingLine* line = trainingLine(id[kLineDigit] - '0')) *line = {id, exp.integer()};
    }
}

UserModel::TrainingLine* UserModel::trainingLine(int type) {
    const std::array lines{&jinJi_, &anYing_, &shengGuang_};
    // Types count from 1, so 3 reaches index 2. Other values, including the negative ones that a
    // character below '0' yields, give null.
    return type >= 1 && type <= std::ssize(lines) ? lines[static_cast<std::size_t>(type - 1)] : nullptr;
}

void UserModel::updateMasterSkillLearn(const std::string& learnId, int exp) {
    const auto* level = findRow<UserSkillLearnModel>(learnId);
    if (TrainingLine* line = level ? trainingLine(level->type()) : nullptr) *line = {learnId, exp};
}

// The properties of the three current levels are added up first and valued together, and the
// result is cut to an integer once at the end. A line whose id has no row adds nothing.
int UserModel::getMaskerSkillFightingPower() const {
    PropertyModel* bonus = PropertyModel::createEmpty();
    for (const TrainingLine* line : {&jinJi_, &anYing_, &shengGuang_}) {
        if (const auto* level = findRow<UserSkillLearnModel>(line->id)) bonus->addProperty(level->totalPropertyAdd());
    }
    return truncated(bonus->fightingPower());
}

bool UserModel::showMasterSkillRedPoint() const {
    return getReputation(Reputation::kTrainingPoints) >= SettingModel::paramsOf(kTrainingRedDot)[0].integer();
}

ObjectVector* UserModel::getMasterSkillByType(int type) const {
    ObjectVector* line = DataManager::getInstance()->getByFilter<UserSkillModel>(
        [type](const UserSkillModel& skill) { return skill.type() == type && skill.level() <= 1; });
    // Ids are compared as numbers, since as text "10" would come before "9".
    line->sort<UserSkillModel>([](const UserSkillModel* first, const UserSkillModel* second) {
        return Utils::String::toInt(first->id()) < Utils::String::toInt(second->id());
    });
    // A learned skill takes the place of the entry with the same pid, so the order set by the
    // first-level ids survives upgrades.
    for (UserSkillModel* learned : skills_->all<UserSkillModel>()) {
        for (int place = 0; place < line->size(); ++place) {
            if (line->objectAt<UserSkillModel>(place)->pid() != learned->pid()) continue;
            line->replace(place, learned);
            break;
        }
    }
    return line;
}

bool UserModel::addNewMasterSkill(const std::string& id) {
    auto* skill = findRow<UserSkillModel>(id);
    if (!skill) return false;
    skill->set_isLearned(true);
    if (auto* known = skills_->at<UserSkillModel>(id)) {
        known->set_isLearned(true);
    } else {
        skills_->push(skill);
    }
    return true;
}

void UserModel::masterSkillUpgrade(const std::string& newId, const std::string& oldId) {
    auto* skill = findRow<UserSkillModel>(newId);
    if (!skill) return;
    skill->set_isLearned(true);
    replaceSkill(skills_, oldId, skill);
    replaceSkill(upSkills_, oldId, skill);
}

void UserModel::skillLineUpFinished(ObjectVector* skills) {
    // Read before the list is emptied: the caller may hand in that very list.
    const std::vector<std::string> ids = idsForBattle(skills);
    upSkills_->clear();
    for (const std::string& id : ids) upSkills_->push(findRow<UserSkillModel>(id));
}

void UserModel::studySkill(const std::string& sid, Callback callback) {
    skillOperation(sid, "user/studyskill", std::move(callback));
}

void UserModel::upgradeSkill(const std::string& sid, Callback callback) {
    skillOperation(sid, "user/upgradeskill", std::move(callback));
}

void UserModel::forgetSkill(const std::string& sid, Callback callback) {
    skillOperation(sid, "user/forgetskill", std::move(callback));
}

void UserModel::skillOperation(const std::string& sid, const std::string& path, Callback callback) {
    // Holding the user keeps it alive until the reply arrives. A failed reply, or one without a
    // user object, leaves the skills alone. The callback is told in either case, after any new
    // state is in place.
    const auto onReply = [user = Retained{this}, callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView record = reply->data()["user"];
        if (reply->code() == Network::Code::kSuccess && record.isObject()) user->initSkillWithJson(record);
        user->report(callback, reply);
    };
    NetworkManager::getInstance()->get(path, {{"sid", sid}}, onReply);
}

void UserModel::uploadMasterSkillInfo(ObjectVector* skills, Callback callback) {
    // Starts as an array so that an empty line-up is sent as [] and not as null.
    Json::Value ids{Json::arrayValue};
    for (const std::string& id : idsForBattle(skills)) ids.append(id);
    const RequestParams params{{"sids", styledJson(ids)}};
    logLine("para:%s", styledJson(params.json()));

    const auto onReply = [user = Retained{this}, callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView record = reply->data()["user"];
        if (record.isObject()) user->initSkillWithJson(record);
        logLine("%s", styledJson(record));
        logLine("上阵主角技能列表：%s", styledJson(record["upMasterSkill"]));
        user->report(callback, reply);
    };
    NetworkManager::getInstance()->get("user/upskill", params, onReply);
}

}  // namespace Quillmoor
