#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

/// The number of a feature. Each area names its own:
///
///     constexpr FeatureId kEvolution{504};
///     button->setBright(UIInfoModel::isUnlocked(kEvolution));
enum class FeatureId : int {};

/// A feature of the game, and the player level that unlocks it.
class UIInfoModel : public Record<UIInfoModel> {
public:
    static std::string getModelCacheFileName() { return "uiinfo"; }

    /// Null when the table lacks the feature.
    static UIInfoModel* find(FeatureId id);
    /// False too when the table lacks the feature.
    static bool isUnlocked(FeatureId id);

    /// Up to `count` features with an icon that unlock at `level` or later, the earliest first.
    static RetainedVector<UIInfoModel> getModelsByLevel(int level, int count);
    /// Notes which features unlock at which level. `getModelsByLevel` does so once; a purge does not undo it.
    static void initUnlockMap();

    bool initWithJson(const Json::Value& value) override;

    /// The guide step that introduces the feature.
    const std::string& guideId() const { return guideId_; }
    int level() const { return level_; }
    const std::string& icon() const { return icon_; }

    /// Whether a player is signed in and has reached the level.
    bool checkUserLevel() const;

private:
    std::string guideId_;
    int level_ = 0;
    std::string icon_;
};

}  // namespace Quillmoor
