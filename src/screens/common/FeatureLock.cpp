/*
 * Checks features against their unlock levels: dimming a button and refusing a tap share one
 * lookup, which logs a missing row.
 */
#include "screens/common/FeatureLock.h"

#include <charconv>

#include "core/script/Tavin2d.h"
#include "engine/widgets/Widget.h"

namespace Quillmoor {

FeatureId featureIdOf(std::string_view text) {
    int number = 0;
    // Without leading digits, or with a number too large for int, the 0 stays. Anything after the
    // digits is ignored, so "602a" gives 602.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return FeatureId{number};
}

const UIInfoModel* FeatureLock::find(FeatureId feature) const {
    const UIInfoModel* row = UIInfoModel::find(feature);
    if (!row) logLine(missingRowLog, std::to_string(static_cast<int>(feature)));
    return row;
}

void FeatureLock::dimWhenClosed(FeatureId feature, Widget* button) const {
    const UIInfoModel* row = find(feature);
    if (row && button && !row->checkUserLevel()) button->setBright(false);
}

bool FeatureLock::refuse(FeatureId feature) const {
    const UIInfoModel* row = find(feature);
    if (!row || row->checkUserLevel()) return false;
    Utils::Tavin2d::showMessage(formatText(lockedToast, row->level()));
    return true;
}

}  // namespace Quillmoor
