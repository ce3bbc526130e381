/*
 * Reads the dialogue tables and finds the speaker and the face for a line. `readLine` fills the
 * part that the line classes share, and the classes add their own columns around it. The
 * `getModelsByPid` methods filter a table by story, mission or guide step and sort the result.
 * `roleModel` looks up the portrait when asked, so the player's gender counts as it is at that
 * moment.
 */
#include "game/social/guide/Stories.h"

#include "core/tables/DataManager.h"
#include "game/player/CurrentUser.h"
#include "game/player/UserModel.h"

namespace Quillmoor {
namespace {

constexpr const char* kPlayerRole = "0";
constexpr int kMale = 1;

std::string playerPortraitId() {
    const UserModel* user = currentUser();
    // Without a user the answer is "1"; with one, any gender but 1 gives "2".
    return user && user->info()->gender() != kMale ? "2" : "1";
}

template <class Line>
ObjectVector* linesOf(const std::string& pid) {
    ObjectVector* lines =
        DataManager::getInstance()->getByFilter<Line>([&pid](const Line& line) { return line.pid() == pid; });
    lines->sort<Line>([](const Line* first, const Line* second) { return first->id() < second->id(); });
    return lines;
}

}  // namespace

bool StoryRoleModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    set_name(row["role"].text());
    // A row without a picture looks for "images/newBattle/nan.png".
    imageName_ = row["pic"].text("nan");
    image_ = findResource(ResourceKind::Armature, formatText("images/newBattle/%s.png", imageName_));
    position_ = {static_cast<float>(row["position"][0].integer()), static_cast<float>(row["position"][1].integer())};
    return true;
}

void SpokenLine::readLine(JsonView row, int usualPosition) {
    BasicModel::initWithJson(row);
    role_ = row["roleid"].decimal();
    expression_ = row["expression"].text("zhengchang");
    position_ = row["position"].integer(usualPosition);
    dialog_ = row["dialog"].text();
}

StoryRoleModel* SpokenLine::roleModel() const {
    return findRow<StoryRoleModel>(role_ == kPlayerRole ? playerPortraitId() : role_);
}

std::string SpokenLine::expressionImage() const {
    const StoryRoleModel* speaker = roleModel();
    if (!speaker) return {};
    // The expression "zhengchang" and the image name "hero" make
    // "images/newBattle/zhengchang_hero.png".
    return findResource(ResourceKind::Armature,
                        formatText("images/newBattle/%s_%s.png", expression_, speaker->imageName()));
}

bool BattleGuideModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    // A battle line without a position stands on the left, and so does a `StoryModel` line, which
    // is read through here.
    readLine(row, kLeft);
    type_ = row["type"].integer(1);
    scene_ = row["scene"].text();
    return true;
}

bool StoryModel::initWithJson(const Json::Value& value) {
    BattleGuideModel::initWithJson(value);
    pid_ = JsonView{value}["pid"].decimal();
    return true;
}

ObjectVector* StoryModel::getModelsByPid(const std::string& pid) {
    return linesOf<StoryModel>(pid);
}

bool MissionStoryModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    // The usual position 0 differs from `kLeft`, so a line without a position is not on the left.
    readLine(row, 0);
    pid_ = row["pid"].decimal();
    return true;
}

ObjectVector* MissionStoryModel::getModelsByPid(const std::string& pid) {
    return linesOf<MissionStoryModel>(pid);
}

bool GuideStoryModel::initWithJson(const Json::Value& value) {
    MissionStoryModel::initWithJson(value);
    // Replaces the "pid" that the mission's reader has just stored, so that `getModelsByPid`
    // compares guide ids.
    pid_ = JsonView{value}["guideid"].decimal();
    return true;
}

ObjectVector* GuideStoryModel::getModelsByPid(const std::string& guideId) {
    return linesOf<GuideStoryModel>(guideId);
}

bool ShuoMingModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    title_ = row["title"].text();
    inform_ = row["inform"].text();
    return true;
}

}  // namespace Quillmoor
