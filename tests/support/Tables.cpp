/*
 * Rewrites a table's file with rows added at its end, and builds such rows for two particular
 * tables.
 */
#include "support/Tables.h"

#include "core/tables/SettingModel.h"
#include "core/tables/UIInfoModel.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Quillmoor;

void appendRows(const std::string& stem, std::string_view rows) {
    DataManager* data = DataManager::getInstance();
    // Content that does not parse becomes a null value, which `append` turns into an array.
    Json::Value table = parseJson(data->readConfigContent(stem)).value_or(Json::Value{});
    const Json::Value added = json(rows);
    if (added.isObject()) table.append(added);
    for (const JsonView row : JsonView{added}) table.append(row.json());
    data->saveConfigToFile(stem, table);
}

void setSetting(int id, std::string_view params) {
    // The parameters go in unquoted and must be JSON: 10067 and [3] give {"id": 10067, "function":
    // [3]}.
    addRows<SettingModel>(formatText(R"({"id": %d, "function": %s})", id, params));
}

void setFeatureLevel(int id, int level) {
    addRows<UIInfoModel>(formatText(R"({"id": %d, "level": %d})", id, level));
}

}  // namespace Testing
