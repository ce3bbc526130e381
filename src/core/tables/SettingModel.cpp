/*
 * Looks settings up by number and hands out their parameters as JSON.
 */
#include "core/tables/SettingModel.h"

#include "core/tables/DataManager.h"

namespace Quillmoor {

SettingModel* SettingModel::find(SettingId id) {
    return findRow<SettingModel>(id);
}

JsonView SettingModel::paramsOf(SettingId id) {
    const SettingModel* setting = find(id);
    // The view is built on the row's own `params_`, hence its limited life.
    return setting ? JsonView{setting->params()} : JsonView{};
}

bool SettingModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    params_ = JsonView{value}["function"].json();
    return true;
}

}  // namespace Quillmoor
