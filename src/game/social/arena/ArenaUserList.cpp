/*
 * Merges arena replies into one shared state. A reply passes through `initWithJson`, which takes
 * the counters it names, at most one player list, the guards and the shop pairs, and then notes
 * the id of the signed-in player; `validate` later compares that id. The status setters change
 * players inside the stored lists, and `getGuardList` looks the stored pet ids up in the pet bag
 * on each call.
 */
#include "game/social/arena/ArenaUserList.h"

#include "core/containers/ObjectMap.h"
#include "core/containers/ObjectVector.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"

namespace Quillmoor {
namespace {

/// A list of the players of an array.
ObjectVector* playersOf(JsonView array) {
    ObjectVector* players = ObjectVector::create();
    for (const JsonView player : array) players->push(ArenaUserModel::createWithJson(player));
    return players;
}

}  // namespace

bool ArenaUserList::init() {
    // Strings start out empty, and `getGuardList` skips only `kNoGuard`. Without this fill it
    // would look up an empty id for each unset position.
    guards_.fill(kNoGuard);
    return true;
}

bool ArenaUserList::initWithJson(const Json::Value& value) {
    const JsonView arena{value};
    readCounters(arena);
    // Sex and power come from the player's data on the device, not from the reply, and become 0
    // when there is no user or bag.
    const UserModel* user = currentUser();
    sex_ = user ? user->info()->sex() : 0;
    const PetBagModel* bag = currentPetBag();
    fightPower_ = bag ? bag->getTotalFightingPower() : 0;
    isSelf_ = true;
    replaceOneList(arena);
    readGuards(arena["guard"]);
    if (!arena["itemIds"].isNull()) initItemsWithJson(arena["itemIds"]);
    userId_ = currentUserId();
    return true;
}

bool ArenaUserList::initWithString(const std::string& text) {
    return initWithJson(parseJson(text).value_or(Json::Value{Json::objectValue}));
}

void ArenaUserList::readCounters(JsonView arena) {
    const std::pair<const char*, int*> counters[] = {
        {"score", &myScore_},           {"myrank", &myRank_},
        {"fightnum", &fightCountLeft_}, {"buyfightnum", &buyFightCount_},
        {"change", &rankChange_},       {"maxRank", &maxRank_},
    };
    for (const auto& [key, counter] : counters) {
        // An absent key keeps the earlier count, so a reply with only "score" changes `myScore_`
        // and leaves the other five alone.
        if (arena.has(key)) *counter = arena[key].integer();
    }
}

/// A reply carries one of the lists, and the others stay as the screens last saw them.
void ArenaUserList::replaceOneList(JsonView arena) {
    const std::pair<const char*, Retained<ObjectVector>*> lists[] = {
        {"foe", &enemyList_}, {"rankList", &rankList_}, {"reportList", &reportList_}};
    // The order decides when several are present: "foe" goes before "rankList", and that before
    // "reportList". The first key that is not null ends the search even if its value is no array,
    // in which case no list changes. An empty array does replace the list, with an empty one.
    for (const auto& [key, list] : lists) {
        if (arena[key].isNull()) continue;
        if (arena[key].isArray()) *list = playersOf(arena[key]);
        return;
    }
}

void ArenaUserList::readGuards(JsonView guards) {
    int position = 0;
    for (const JsonView guard : guards) {
        if (position >= kGuardPositions) break;
        // An entry that is not text keeps the guard stored there but still uses up its position:
        // ["a", null, "b"] sets positions 0 and 2. Positions past the end of a shorter array also
        // keep theirs.
        if (guard.isText()) guards_[position] = guard.text();
        ++position;
    }
}

void ArenaUserList::initItemsWithJson(const Json::Value& pairs) {
    fillOffer(goods_, pairs, ShopGoods::SoldWhen::NonZero);
}

void ArenaUserList::initItemWithString(const std::string& text) {
    if (const auto pairs = parseJson(text)) initItemsWithJson(*pairs);
}

void ArenaUserList::addGood(const std::string& goodsId, bool sold) {
    addToOffer(goods_, goodsId, sold);
}

void ArenaUserList::setGoodSold(const std::string& goodsId, bool sold) const {
    markSold(goods_, goodsId, sold);
}

void ArenaUserList::setFightStatusById(const std::string& playerId, int status) const {
    if (!enemyList_) return;
    for (ArenaUserModel* enemy : enemyList_->all<ArenaUserModel>()) {
        if (enemy->id() == playerId) enemy->set_fightStatus(status);
    }
}

void ArenaUserList::setDefendStatusById(const std::string& playerId, int status) const {
    if (!reportList_) return;
    for (ArenaUserModel* report : reportList_->all<ArenaUserModel>()) {
        // The loop goes on after a match, because one attacker can stand in several reports and
        // each takes the status.
        if (report->id() == playerId) report->set_defendStatus(status);
    }
}

void ArenaUserList::subFightCount(int count) {
    // The subtraction runs in 64 bits so that it cannot overflow before the result is narrowed to
    // int. With 3 left, taking 5 gives -2, and the next call gives 0.
    fightCountLeft_ = fightCountLeft_ <= 0 ? 0 : saturated(std::int64_t{fightCountLeft_} - count);
}

ObjectMap* ArenaUserList::getGuardList() const {
    ObjectMap* lineup = ObjectMap::create();
    const PetBagModel* bag = currentPetBag();
    for (int position = 0; position < kGuardPositions && bag; ++position) {
        if (guards_[position] == kNoGuard) continue;
        // Free positions leave gaps in the keys: guards at array positions 0 and 2 appear under 1
        // and 3.
        lineup->insert(position + 1, bag->getPetById(guards_[position]));
    }
    return lineup;
}

bool ArenaUserList::validate() const {
    return userId_ == currentUserId();
}

}  // namespace Quillmoor
