#pragma once

#include "core/Engine.h"
#include "core/tables/UIInfoModel.h"

namespace Tavin {
class Widget;
}

namespace Quillmoor {

/// How a screen keeps the player out of a feature that his level has not opened: its button is dimmed and a tap
/// answers with the level. Screens word the answer and the log line of a row that the table lacks each their own way.
///
///     constexpr FeatureLock kLock{"該功能將在%d級後解鎖！", "UIInfoModel <%s> 获取失败!!!"};
///     if (kLock.refuse(kCompose)) return;
/// The feature of a numbered text such as "602"; an unreadable text gives feature 0, which no table row has.
FeatureId featureIdOf(std::string_view text);

struct FeatureLock {
    /// Takes the unlock level.
    const char* lockedToast;
    /// Takes the feature's id.
    const char* missingRowLog;

    /// Dims the button of a closed feature. A feature that the table lacks leaves the button as it is.
    void dimWhenClosed(FeatureId feature, Widget* button) const;
    /// True, after the toast, when the feature is closed. A feature that the table lacks counts as open.
    bool refuse(FeatureId feature) const;

private:
    const UIInfoModel* find(FeatureId feature) const;
};

}  // namespace Quillmoor
