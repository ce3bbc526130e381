/*
 * Reads tip rows into records and answers random and filtered queries over them. Pictures come
 * from the list of file names in a setting, tips from the records that the data manager holds. The
 * manager keeps no state of its own, so two calls in a row may give different results.
 */
#include "core/loading/LoadingTips.h"

#include "core/config/ShenHeManager.h"
#include "core/tables/DataManager.h"
#include "core/tables/SettingModel.h"
#include "core/utils/Random.h"

namespace Quillmoor {
namespace {

constexpr SettingId kLoadingPictures{10163};
constexpr const char* kDefaultPicture = "loading01.png";

}  // namespace

bool LoadingTipModel::initWithJson(const Json::Value& value) {
    const JsonView row{value};
    // The base version is not called, so name() stays empty for a new tip even if its row has a
    // "name".
    set_id(row["id"].decimal());
    message_ = row["des"].text();
    level_ = row["level"].integer();
    return true;
}

std::string LoadingTipManager::getRandomImage() const {
    if (ShenHeManager::getInstance()->isShenHe()) return findResource(ResourceKind::None, "art/clip/loading06.png");

    const SettingModel* setting = SettingModel::find(kLoadingPictures);
    if (!setting) return kDefaultPicture;
    const JsonView pictures{setting->params()};
    // The fallback name takes the same path as a configured one: "art/clip/loading01.png" is then
    // looked up.
    const std::string picture = pictures[Utils::Random::randomInt(pictures.size())].text(kDefaultPicture);
    return findResource(ResourceKind::None, "art/clip/" + picture);
}

std::string LoadingTipManager::getRandomTip() const {
    const auto* tip = DataManager::getInstance()->getRandomModel<LoadingTipModel>();
    return tip ? tip->message() : "";
}

ObjectVector* LoadingTipManager::getModelsByLevel(int level) const {
    return DataManager::getInstance()->getByFilter<LoadingTipModel>(
        [level](const LoadingTipModel& tip) { return tip.level() <= level; });
}

}  // namespace Quillmoor
