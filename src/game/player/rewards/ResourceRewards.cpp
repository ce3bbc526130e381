/*
 * Handles rewards that pay a currency or counter, either a fixed amount or one that depends on the
 * player's level. Both set their id, detail type and look through setResource and share one tile
 * builder, which asks the virtual count() for the number to print. They part ways on receipt: the
 * fixed one routes by id to the user, to a script or nowhere, while the other pays only the ids in
 * its own list.
 */
#include "game/player/rewards/ResourceRewards.h"

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "engine/widgets/Text.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"
#include "game/player/user/LevelRewardSettingModel.h"
#include "game/player/user/Reputation.h"
#include "game/player/user/ReputationModel.h"

namespace Quillmoor {
namespace {

/// Only these are received by level; 5 and 9 are currencies that only the table names.
constexpr std::array kScaledByLevel{Reputation::kGold, Reputation::kDiamonds, 5, Reputation::kEnergy, 9};

constexpr const char* kCountFont = "HelveticaNeue-Bold";
constexpr float kCountFontSize = 21;
constexpr int kCountOutlineWidth = 3;
/// The tile's lower right corner, inside its frame.
constexpr Vec2 kCountAt{99, 4};

Node* countLabel(int count) {
    Text* label = Text::create(std::to_string(count), kCountFont, kCountFontSize);
    label->setOutline(Colors::Black, kCountOutlineWidth);
    // Anchored at its lower right corner, so a longer number grows to the left and stays inside
    // the tile.
    label->setAnchorPoint({1, 0});
    label->setPosition(kCountAt);
    return label;
}

}  // namespace

void ResourceReward::setResource(int id) {
    resource_ = id;
    reputationId_ = std::to_string(id);
    setDetail(detailTypeOfResource(id));
    const ReputationModel* row = findRow<ReputationModel>(id);
    // An id without a row still gets a look: quality 1 and no pictures or name.
    setLook(row ? Look{row->quality(), row->icon(), row->name(), row->smallIcon()} : Look{.quality = 1});
}

Node* ResourceReward::getIconNode(RewardIconType type) {
    const ReputationModel* row = ReputationModel::findForIcon(reputationId_);
    if (!row) return Node::create();
    if (type == RewardIconType::Small) return row->getSmallIconNode();
    Node* tile = row->getIconNode();
    // The row's getIconNode never answers null, so the label can be added even to the empty node
    // that stands for a missing picture.
    if (type == RewardIconType::WithCount) tile->addChild(countLabel(count()));
    return tile;
}

bool ReputationReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::Reputation, value)) return false;
    const JsonView entry{value};
    // An entry whose amount is not an integer is refused before the resource is set.
    if (!entry[2].isInteger()) return false;
    setResource(entry[1].integer());
    setCounts(entry[2].integer());
    return true;
}

void ReputationReward::recieveReward(Object* /*target*/) {
    const int id = resource();
    // Pet and skill experience stop here with nothing added and no log line; isKnown accepts both,
    // so without this test they would reach the user.
    if (id == Reputation::kPetExperience || id == Reputation::kSkillExperience) return;
    if (id == Reputation::kGuildContribution) {
        LuaManager::getInstance()->callGlobal("gui.ui.guild.GuildData", "qm.guild.addContribution", {count()});
    } else if (!Reputation::isKnown(id)) {
        // Ids outside 1 to 15, and 13, are logged and dropped.
        logLine("Invalid reputation id = %s.", reputationId());
    } else if (UserModel* user = currentUser()) {
        user->addReputation(id, count());
    }
}

bool ReputationByLevelReward::initWithJson(const Json::Value& value) {
    if (!initAs(RewardType::ReputationByLevel, value)) return false;
    const JsonView entry{value};
    a_ = entry[2].real();
    b_ = entry[3].integer();
    // No count is stored, since count() is overridden to work the amount out.
    setResource(entry[1].integer());
    return true;
}

int ReputationByLevelReward::count() const {
    const LevelRewardSettingModel* row = findRow<LevelRewardSettingModel>(currentUserLevel());
    // The level is read at each call, so a level gained between showing and receiving changes the
    // amount. With a = 1.5, b = 10 and a row value of 200 the result is 1.5 * 200 + 10 = 310.
    // Without a row for the level it is 0, and b is not added either.
    return row ? truncated(a_ * row->getLevelRewardByReputationId(resource()) + b_) : 0;
}

void ReputationByLevelReward::recieveReward(Object* /*target*/) {
    UserModel* user = currentUser();
    // std::ranges::count only tests for membership here; the plain count() is the amount to pay.
    if (user && std::ranges::count(kScaledByLevel, resource()) > 0) user->addReputation(resource(), count());
}

}  // namespace Quillmoor
