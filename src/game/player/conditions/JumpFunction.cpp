/*
 * Reads the target feature from a three-element entry and, when executed, opens its screen or
 * tells the player why it stays closed.
 */
#include "game/player/conditions/JumpFunction.h"

#include "core/script/Tavin2d.h"
#include "core/seams/Shell.h"
#include "core/tables/UIInfoModel.h"
#include "engine/scene/Node.h"
#include "game/player/CurrentUser.h"

namespace Quillmoor {
namespace {

// Returns false so that a caller can show the message and fail in one expression.
bool turnAway(const std::string& message) {
    Utils::Tavin2d::showMessage(message);
    return false;
}

}  // namespace

bool JumpFunction::initWithJson(const Json::Value& value) {
    if (!initWithSize(value, 3, "JumpFunction format error. %s")) return false;
    panelID_ = JsonView{value}[2].integer();
    return true;
}

bool JumpFunction::execute() {
    const UIInfoModel* feature = UIInfoModel::find(FeatureId{panelID_});
    if (!feature || !currentUser()) {
        logLine("[Error][JumpFunction::execute] No feature %d, or no player", panelID_);
        return false;
    }
    // A player exactly at the feature's level gets in.
    if (feature->level() > currentUserLevel()) return turnAway("该功能尚未开启！");
    // The message appears when openFeature returns false.
    return Shell::get().openFeature(panelID_) || turnAway("该功能尚未开放");
}

Node* JumpFunction::getIconNode() {
    return Node::create();
}

}  // namespace Quillmoor
