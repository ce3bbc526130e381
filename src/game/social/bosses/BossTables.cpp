/*
 * Fills the boss and soul records from rows of the JSON tables. Each reader runs its base class on
 * the same row before it takes its own fields, so a world boss passes through `BasicModel`, then
 * `BossLooks`, then its own places, souls and boxes. Bosses and souls refer to each other by id
 * strings rather than pointers, so a link has to be looked up by whoever follows it.
 */
#include "game/social/bosses/BossTables.h"

#include "game/player/conditions/ConditionList.h"
#include "game/player/rewards/RewardList.h"

namespace Quillmoor {
namespace {

/// The table writes place and soul ids as numbers.
std::vector<std::string> idsOf(JsonView numbers) {
    std::vector<std::string> ids;
    // Keeps the order and any duplicates; an empty list gives an empty vector.
    for (const JsonView number : numbers) ids.push_back(number.decimal());
    return ids;
}

}  // namespace

bool BossLooks::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    background_ = row["background"].text();
    scene_ = row["scene"].text();
    describe_ = row["des"].text();
    difficulty_ = row["difficulty"].integer();
    return true;
}

bool BossConfigModel::initWithJson(const Json::Value& value) {
    BossLooks::initWithJson(value);
    const JsonView row{value};
    pois_ = idsOf(row["poi"]);
    bossSoul_ = idsOf(row["bosssoul"]);
    time_ = ConditionList::createWithJson(row["time"]);
    // Only the first entry of each of these two lists is kept.
    disappeartime_ = row["disappeartime"][0].text();
    appeartime_ = row["appeartime"][0].text();
    pinYinName_ = row["pinyinname"].text();
    hpReward_ = row["hpbox"].integers();
    box1_ = RewardList::createWithJson(row["box1"]);
    box2_ = RewardList::createWithJson(row["box2"]);
    box3_ = RewardList::createWithJson(row["box3"]);
    return true;
}

bool BossSoulModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    boss_ = row["boss"].decimal();
    pid_ = row["pid"].decimal();
    iconName_ = row["iconname"].text();
    quality_ = row["quality"].integer();
    icon_ = row["icon"].text();
    pois_ = idsOf(row["poi"]);
    return true;
}

}  // namespace Quillmoor
