/*
 * Builds a fighter from a pet's record and keeps its hp, anger and round flags through a battle.
 * Both initializers run through initWithPet, which gathers the skills and talent buffs before
 * reset fills in hp and anger. Damage and healing arrive at addHp, where shields absorb a hit
 * before bareHp_ falls. Anger grows through addAnger, and chooseAttackSkill picks a turn's skill
 * by it. The shields' contents live in buffProperties_, which the buff methods fill and this code
 * drains.
 */
#include "game/battle/FightPetModel.h"

#include <algorithm>

#include "game/battle/BuffModel.h"
#include "game/battle/FightPetRegiment.h"
#include "game/battle/tables/BuffFightModel.h"
#include "game/battle/tables/SkillFightModel.h"
#include "game/pets/tables/PetAttributeModel.h"
#include "game/skills/SkillModel.h"
#include "net/NetworkManager.h"

namespace Quillmoor {

FightPetModel* FightPetModel::createWithPet(PetModel* pet) {
    return makeIf<FightPetModel>([pet](FightPetModel& fighter) { return fighter.initWithPet(pet); });
}

void FightPetModel::createRandomPet(const std::string& raceId, std::function<void(FightPetModel*)> callback) {
    const auto onReply = [callback = std::move(callback)](NetworkResponse* reply) {
        const JsonView pets = reply->data()["petList"];
        logLine("%s", styledJson(pets));
        if (callback) callback(createWithJson(pets[0]));
    };
    NetworkManager::getInstance()->get(
        "pet/random", {{"uid", "1"}, {"pid", raceId}, {"num", 1}, {"quality", 1}, {"level", 2}}, onReply);
}

bool FightPetModel::initWithPet(PetModel* pet) {
    if (!pet || !pet->property()) return false;
    copyRecordOf(*pet);
    battlePosition_ = kNoPosition;
    isHpSet_ = false;
    regiment_.reset();
    initStatus();
    extractPassiveSkills();
    extractBuffFromAttributes();
    // This comes last because it writes the starting anger into activeSkills_, which
    // extractPassiveSkills has just rebuilt. With isHpSet_ cleared above, it also fills the hp to
    // the maximum.
    reset();
    return true;
}

bool FightPetModel::initWithJson(const Json::Value& value) {
    if (!initWithPet(PetModel::createWithJson(value))) return false;
    // The stored hp must come after initWithPet, which has just filled it to the maximum. A value
    // above the maximum is cut by the next refreshFinalProperty.
    if (const JsonView hp = JsonView{value}["currentHp"]; hp.exists()) setSelfHp(hp.integer());
    return true;
}

void FightPetModel::extractPassiveSkills() {
    activeSkills_.clear();
    passiveSkills_.clear();
    for (SkillModel* skill : skills()) {
        if (skill->isPassiveSkill()) {
            passiveSkills_.emplace_back(skill);
        } else if (skill->fight()) {
            activeSkills_.push_back({skill->id(), skill, skill->fight()});
        }
    }
    std::ranges::sort(activeSkills_, {}, &ActiveSkill::id);
}

void FightPetModel::extractBuffFromAttributes() {
    if (isMonster()) {
        passiveBuffIds_ = monsterBuffs();
        return;
    }
    passiveBuffIds_.clear();
    for (const PetAttributeModel* talent : petAttributeModels()) {
        if (!talent->isFullyUnlocked()) continue;
        for (const BuffFightModel* buff : talent->buffs()) passiveBuffIds_.push_back(buff->id());
    }
}

void FightPetModel::set_regiment(FightPetRegiment* side) {
    regiment_ = side;
}

void FightPetModel::removeFromBattleList() {
    if (regiment_) regiment_->vacate(battlePosition_);
}

void FightPetModel::setSelfHp(double hp) {
    bareHp_ = std::max(0.0, hp);
    isHpSet_ = true;
}

void FightPetModel::addHp(double change) {
    if (change >= 0) {
        bareHp_ = std::min(bareHp_ + change, originHp());
    } else {
        // Sleep ends on a hit even when the shields then take the whole of it.
        removeBuffs(buffsOfType(BuffType::Sleep));
        // With 100 bare hp and a shield of 30, a change of -50 comes back as -20 and leaves 80.
        bareHp_ += drainShields(change);
    }
    bareHp_ = std::max(0.0, bareHp_);
}

// Shields are used up in the order of their entries. With shields of 30 and 50, a change of -60
// breaks the first, leaves 20 in the second and answers 0; a change of -100 breaks both and
// answers -20.
double FightPetModel::drainShields(double change) {
    RetainedVector<BuffModel> broken;
    for (BuffProperty& shield : buffProperties_) {
        if (shield.field != PropertyField::Hp) continue;
        change += shield.value;
        if (change >= 0) {
            shield.value = std::exchange(change, 0);
            break;
        }
        broken.push_back(shield.buff);
    }
    // The removal waits for the end of the loop because it erases from buffProperties_.
    removeBuffs(broken);
    return change;
}

int FightPetModel::getBuffPropertyOfField(PropertyField field) const {
    int sum = 0;
    for (const BuffProperty& entry : buffProperties_) {
        // The fraction is cut after each addition, so 10.6 and 5.6 give 15, not 16.
        if (entry.field == field) sum = truncated(sum + entry.value);
    }
    return sum;
}

int FightPetModel::getPropertyOfField(PropertyField field) const {
    // The sum is made in 64 bits, so that it cannot overflow before it is limited to an int.
    return saturated(std::int64_t{getOriginPropertyOfField(field)} + getBuffPropertyOfField(field));
}

double FightPetModel::getAngerOfSkill(const std::string& id) const {
    const auto active = std::ranges::find(activeSkills_, id, &ActiveSkill::id);
    return active != activeSkills_.end() ? active->anger : 0;
}

void FightPetModel::setAngerOfSkill(const std::string& id, double anger) {
    const auto active = std::ranges::find(activeSkills_, id, &ActiveSkill::id);
    if (active != activeSkills_.end()) active->anger = anger;
}

void FightPetModel::addAnger() {
    const double ownGain = getPropertyOfField(PropertyField::AngerPerAction);
    for (ActiveSkill& active : activeSkills_) active.anger += ownGain + active.numbers->angerIncrease();
}

void FightPetModel::addAnger(double change) {
    for (ActiveSkill& active : activeSkills_) active.anger = std::max(0.0, active.anger + change);
}

bool FightPetModel::ActiveSkill::isReady() const {
    return anger >= numbers->angerFull();
}

RetainedVector<SkillModel> FightPetModel::getReadySkills() const {
    RetainedVector<SkillModel> ready;
    for (const ActiveSkill& active : activeSkills_) {
        if (active.isReady()) ready.push_back(active.skill);
    }
    return ready;
}

SkillModel* FightPetModel::chooseAttackSkill() {
    currentSkill_ = SkillModel::getNormalAttackSkill();
    if (isSilence_) return currentSkill_;
    // Only the whole part is kept, so a later skill takes over with any fraction above it.
    int bestAnger = 0;
    for (const ActiveSkill& active : activeSkills_) {
        // A ready skill without anger is passed over. With 100.5 and then 100.2, the first sets
        // the mark to 100 and the second takes over; with 100 twice, the first stays.
        if (!active.isReady() || active.anger <= bestAnger) continue;
        currentSkill_ = active.skill;
        bestAnger = truncated(active.anger);
    }
    return currentSkill_;
}

void FightPetModel::initStatus() {
    isRebirth_ = isSkipNextAttack_ = isLocked_ = isSkipAttack_ = isBound_ = false;
}

void FightPetModel::startNewRound() {
    isSilence_ = isFightBack_ = isBound_ = false;
    isSkipAttack_ = isLocked_ = std::exchange(isSkipNextAttack_, false);
}

void FightPetModel::refreshFinalProperty() {
    if (PropertyModel* stats = getFinalPropertyForFight()) battleProperty_ = stats;
    // The first call after initWithPet fills the hp. Later ones lower it to a smaller maximum but
    // do not heal.
    if (!isHpSet_ || bareHp_ > originHp()) setSelfHp(originHp());
    const double ownAnger = getPropertyOfField(PropertyField::InitialAnger);
    for (ActiveSkill& active : activeSkills_) active.anger = ownAnger + active.numbers->angerOrigin();
    buffProperties_.clear();
    buffs_.clear();
}

}  // namespace Quillmoor
