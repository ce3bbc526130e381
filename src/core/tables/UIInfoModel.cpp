/*
 * Answers which features a player's level unlocks and which come next. Single lookups go straight
 * to the table, while `getModelsByLevel` walks a shared index of ids sorted by level, which it
 * fills on first use.
 */
#include "core/tables/UIInfoModel.h"

#include "core/seams/Account.h"
#include "core/tables/DataManager.h"

namespace Quillmoor {
namespace {

struct UnlockMap : Singleton<UnlockMap> {
    std::multimap<int, std::string> idsByLevel;
};

}  // namespace

UIInfoModel* UIInfoModel::find(FeatureId id) {
    return findRow<UIInfoModel>(id);
}

bool UIInfoModel::isUnlocked(FeatureId id) {
    const UIInfoModel* feature = find(id);
    return feature && feature->checkUserLevel();
}

RetainedVector<UIInfoModel> UIInfoModel::getModelsByLevel(int level, int count) {
    // A reference, so the loop below sees what `initUnlockMap` adds.
    const auto& ids = UnlockMap::getInstance()->idsByLevel;
    if (ids.empty()) initUnlockMap();

    RetainedVector<UIInfoModel> features;
    // Starts at the first level not below `level`: with levels 5, 10 and 20, asking for 6 starts
    // at 10. A `count` of 0 or less gives an empty list.
    for (auto entry = ids.lower_bound(level); entry != ids.end() && std::ssize(features) < count; ++entry) {
        if (auto* feature = findRow<UIInfoModel>(entry->second)) features.emplace_back(feature);
    }
    return features;
}

void UIInfoModel::initUnlockMap() {
    auto& ids = UnlockMap::getInstance()->idsByLevel;
    // A multimap keeps duplicates, so a second run without this would list each feature twice.
    ids.clear();
    for (const UIInfoModel* feature : DataManager::getInstance()->getAll<UIInfoModel>()) {
        if (!feature->icon().empty()) ids.emplace(feature->level(), feature->id());
    }
}

bool UIInfoModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView row{value};
    guideId_ = row["newid"].decimal();
    level_ = row["level"].integer();
    icon_ = row["pic"].text();
    return true;
}

bool UIInfoModel::checkUserLevel() const {
    const std::optional<int> playerLevel = Account::get().playerLevel();
    return playerLevel && *playerLevel >= level_;
}

}  // namespace Quillmoor
