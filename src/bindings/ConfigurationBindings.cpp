/*
 * Gives scripts access to resources, configuration text and the basic table models.
 * DataManager_Lua holds functions without an instance that forward to the DataManager singleton,
 * and table getters are registered beside it. BasicModel supplies the shared id, name and JSON
 * members, and the other models add their own columns.
 */
#include "bindings/Tables.h"
#include "core/tables/ColorModel.h"
#include "core/tables/FontModel.h"
#include "core/tables/SettingModel.h"
#include "core/tables/UIInfoModel.h"
#include "engine/widgets/Widget.h"

namespace Quillmoor {
namespace {

using Name = const std::string&;

// The lambdas call getInstance when a script invokes them, not while bindings are being
// registered, so registration itself does not touch the manager. Having no declared return type,
// they return by value: if the manager hands out a reference, the result is copied.
void bindDataManager(Module& qm) {
    qm.add<DataManager_Lua>("DataManager_Lua")
        .function("getResource", &findResource)
        .function(
            "getResourceInBundle",
            [](ResourceKind kind, Name name) { return DataManager::getInstance()->getResourceInBundle(kind, name); })
        .function("resourceRoot", [] { return DataManager::getInstance()->resourcePath(); })
        .function("getWidget", [](Name layoutFile) { return DataManager::getInstance()->getWidget(layoutFile); })
        .function("readConfigContent", [](Name stem) { return DataManager::getInstance()->readConfigContent(stem); });

    // The getter's script name is a separate string from the row type, so the compiler does not
    // notice if the two stop matching.
    addTableGetter<ColorModel>(qm, "getColorModel");
    addTableGetter<FontModel>(qm, "getFontModel");
    addTableGetter<SettingModel>(qm, "getSettingModel");
    addTableGetter<UIInfoModel>(qm, "getUIInfoModel");
}

void bindSharedModels(Module& qm) {
    qm.add<BasicModel>("BasicModel")
        .creatable()
        .function("getModelCacheFileName", &BasicModel::getModelCacheFileName)
        .property("id", &BasicModel::id, &BasicModel::set_id)
        .property("name", &BasicModel::name, &BasicModel::set_name)
        .method("init", &BasicModel::init)
        // Native code fills a value in place; a script is handed the filled value.
        .method("toJson",
                [](const BasicModel& record) {
                    // Starts as JSON null and stays so if toJson writes nothing. The value is
                    // local to the call, so changes a script makes to the result do not reach the
                    // record.
                    Json::Value fields;
                    record.toJson(fields);
                    return fields;
                })
        .method("initWithJson", &BasicModel::initWithJson)
        .method("initWithString", &BasicModel::initWithString);

    addRecord<ColorModel>(qm, "ColorModel")
        .method("hexValue", &ColorModel::hexValue)
        .method("r", &ColorModel::r)
        .method("g", &ColorModel::g)
        .method("b", &ColorModel::b);

    addRecord<FontModel>(qm, "FontModel")
        .method("fontPath", &FontModel::fontPath)
        .method("isSystemFont", &FontModel::isSystemFont)
        .method("des", &FontModel::des);

    // bindBases in the condition bindings later adds getConditionList to this class, so this is
    // not its full member list.
    addRecord<SettingModel>(qm, "SettingModel")
        .method("params", &SettingModel::params)
        .method("paramsString", &SettingModel::paramsString);

    addRecord<UIInfoModel>(qm, "UIInfoModel")
        .function("getModelsByLevel", &UIInfoModel::getModelsByLevel)
        .function("initUnlockMap", &UIInfoModel::initUnlockMap)
        .method("guideId", &UIInfoModel::guideId)
        .method("level", &UIInfoModel::level)
        .method("icon", &UIInfoModel::icon)
        .method("checkUserLevel", &UIInfoModel::checkUserLevel);
}

}  // namespace

void bindConfiguration(Module& qm) {
    bindDataManager(qm);
    bindSharedModels(qm);
}

}  // namespace Quillmoor
