/*
 * Changes one player's JSON state by the rules in the content tables. Costs go through `take`,
 * which refuses before a stock could fall below zero, and rewards go through `grantOne`, which
 * also builds the answer for the client. New pets and equipment start as copies of a template
 * document and get their stats computed before they are stored. Failures are thrown as `Refusal`,
 * possibly after part of the work is done, so the state must then be discarded.
 */
#include "server/Player.h"

#include "server/Data.h"
#include "server/Refusal.h"

namespace Sandbox {

namespace {

/// Above the ids that starting players are written with.
constexpr int kFirstMadeId = 900000;

enum RewardCode { kResource = 1, kItem = 2, kResourceByLevel = 3, kPet = 6, kByMainPet = 12, kEquipment = 16 };

constexpr const char* kStats[] = {"hp", "att", "def", "speatt", "spedef", "speed"};
constexpr int kQualities = 6;

constexpr int kCostCategory = 2;
enum CostKind { kResourceCost = 1, kItemCost = 2 };

void take(Json::Value& stock, int amount, const std::string& shortage) {
    // A negative amount would pass the next check and add to the stock.
    require(amount >= 0, "數量不正確");
    require(integer(stock) >= amount, shortage);
    add(stock, -amount);
}

Json::Value& recordIn(Json::Value& list, const Json::Value& id, const std::string& absence) {
    Json::Value* record = find(list, id);
    require(record != nullptr, absence);
    return *record;
}

}  // namespace

std::string Player::uid() const {
    return text(state_["user"]["id"]);
}

int Player::level() const {
    return integer(state_["user"]["level"]);
}

std::string Player::nextId() {
    // Pets and equipment draw on the same counter, so their ids do not collide with each other
    // either.
    return std::to_string(kFirstMadeId + add(state_["private"]["madeIds"], 1));
}

std::string Player::fieldOf(int resource) {
    if (resource == Resource::kExperience) return "exp";
    if (resource == Resource::kEnergy) return "energy";
    return text(content_.row("reputation", resource)["field"]);
}

int Player::amount(int resource) {
    return integer(user().get(fieldOf(resource), 0));
}

void Player::gain(int resource, int amount) {
    // Experience is only added up here; the level stays as it is.
    add(user()[fieldOf(resource)], amount);
}

void Player::spend(int resource, int amount) {
    take(user()[fieldOf(resource)], amount, "資源不足");
}

int Player::itemCount(const Json::Value& itemId) const {
    // The state is const here, so asking for an item the player lacks does not create an entry.
    return integer(state_["item"][text(itemId)]);
}

void Player::gainItem(const Json::Value& itemId, int count) {
    add(state_["item"][text(itemId)], count);
}

void Player::spendItem(const Json::Value& itemId, int count) {
    take(state_["item"][text(itemId)], count, "道具不足");
    // A used-up item leaves the state instead of staying with a count of 0.
    if (itemCount(itemId) == 0) state_["item"].removeMember(text(itemId));
}

int Player::useExperienceItems(const Json::Value& toolId, int count) {
    require(count > 0, "數量不對");
    spendItem(toolId, count);
    // Only the tool's first reward counts. The multiplication comes before the conversion to an
    // integer, so fractions add up over the count.
    return integer(real(content_.row("tool", toolId)["reward"][0][2]) * count);
}

Json::Value& Player::pet(const Json::Value& id) {
    return recordIn(state_["petList"], id, "精靈不存在");
}

Json::Value& Player::addPet(const Json::Value& raceId) {
    Json::Value record = content_.document("pet");
    record["id"] = nextId();
    setSpecies(record, raceId);
    return state_["petList"].append(std::move(record));
}

void Player::setSpecies(Json::Value& pet, const Json::Value& raceId) {
    const Json::Value& race = content_.row("pet", raceId);
    // The stair has to be reset before `growPet`, which reads it.
    merge(pet, object({{"pid", text(raceId)}, {"stair", 0}}));
    for (const char* stat : kStats) pet["base"][stat] = race[stat];
    // Replaces the whole set, so skills of the former species are gone.
    pet["skill"] = object({{text(race["skill"][0]), object({{"exp", 0}, {"index", 1}})}});
    growPet(pet);
}

// Computes from "base" each time, not from the current stats, so repeated calls do not compound.
// With base 50, level 11, 2 per level, a step factor of 1.5 and a nature of 1, the stat is (50 +
// 10 * 2) * 1.5 = 105.
void Player::growPet(Json::Value& pet) {
    const Json::Value& race = content_.row("pet", pet["pid"]);
    const Json::Value& nature = content_.row("character", pet["character"]);
    // Each stair spans six steps, one per quality: stair 2 with quality 3 is step (2 - 1) * 6 + 3
    // = 9. Stair 0 gives -3; where the table has no such step, the factor is 1.
    const int lastStep = (integer(pet["stair"]) - 1) * kQualities + integer(race["quality"]);
    const Json::Value* step = find(content_.table("petgrow"), lastStep);
    for (const std::string stat : kStats) {
        const double grown = real(pet["base"][stat]) + (integer(pet["level"]) - 1) * real(race[stat + "add"]);
        pet[stat] = integer(grown * (step ? real((*step)["addgrow"]) : 1) * real(nature[stat]));
    }
}

void Player::removePet(const Json::Value& id) {
    require(erase(state_["petList"], id), "精靈不存在");
}

Json::Value& Player::equipment(const Json::Value& id) {
    return recordIn(state_["equipments"], id, "裝備不存在");
}

Json::Value& Player::addEquipment(const Json::Value& templateId) {
    Json::Value record = content_.document("equipment");
    merge(record, object({{"id", nextId()}, {"eid", integer(templateId)}}));
    growEquipment(record);
    return state_["equipments"].append(std::move(record));
}

void Player::growEquipment(Json::Value& piece) {
    const Json::Value& row = content_.row("equipment", piece["eid"]);
    const Json::Value& growth = content_.row("equipgrow", row["quality"]);
    for (const std::string stat : kStats) {
        // A stat without a base value is left untouched, even if the row has a star bonus for it.
        if (real(row[stat + "base"]) <= 0) continue;
        // The growth is written in hundredths and added flat. With base 100, growth 250, level 5,
        // stair 2 and 7 per star, the stat is 100 + 250 * 4 / 100 + 2 * 7 = 124.
        const double byLevel = real(growth[stat + "add"]) * (integer(piece["clevel"]) - 1) / 100;
        piece["attrs"][stat] =
            integer(real(row[stat + "base"]) + byLevel + real(piece["stair"]) * real(row[stat + "star"]));
    }
}

void Player::removeEquipment(const Json::Value& id) {
    require(erase(state_["equipments"], id), "裝備不存在");
}

// A condition reads category, kind, id, amount. Rows of another category are passed over, not
// checked. Each row is taken before the next is looked at, so two rows for the same resource both
// count against the stock.
void Player::pay(const Json::Value& conditions, int times) {
    for (const Json::Value& condition : conditions) {
        if (integer(condition[0]) != kCostCategory) continue;
        const int total = integer(real(condition[3]) * times);
        if (integer(condition[1]) == kResourceCost) spend(integer(condition[2]), total);
        if (integer(condition[1]) == kItemCost) spendItem(condition[2], total);
    }
}

Json::Value Player::grant(const Json::Value& rewards) {
    Json::Value granted = array();
    for (const Json::Value& reward : rewards) grantOne(reward, granted);
    return granted;
}

void Player::grantOne(const Json::Value& reward, Json::Value& granted) {
    const Json::Value& subject = reward[1];
    switch (integer(reward[0])) {
        case kResource: gain(integer(subject), integer(reward[2])); break;
        case kItem: gainItem(subject, integer(reward[2], 1)); break;
        case kResourceByLevel: {
            // The reward scales with the player's level: with a factor of 2, a table value of 150
            // and a fixed part of 50, it gives 2 * 150 + 50 = 350.
            const Json::Value& base = content_.row("levelreward", level(), "level")[fieldOf(integer(subject))];
            gain(integer(subject), integer((real(reward[2]) * real(base)) + real(reward[3])));
            break;
        }
        case kPet:
            for (int left = integer(reward[2], 1); left > 0; --left) {
                // Each pet has its own record, so a reward of three pets is answered as three
                // entries with a count of 1.
                granted.append(array({kPet, subject, 1, 0, addPet(subject)}));
            }
            return;
        case kEquipment: granted.append(array({kEquipment, subject, addEquipment(subject)})); return;
        case kByMainPet:
            // The subject holds a reward list for each main pet. The chosen rewards are answered
            // in place of this one; a main pet without a list gets nothing.
            for (const Json::Value& chosen : subject[text(user()["masterPid"])]) grantOne(chosen, granted);
            return;
        default: break;
    }
    // Reached by the kinds that create no record, which are answered as the table writes them.
    granted.append(reward);
}

}  // namespace Sandbox
