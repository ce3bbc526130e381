/*
 * Times the table store against the least work that could do the same job: loading a cached table
 * against a bare jsoncpp parse, and lookups by id against a plain hash map. One generated text
 * feeds both sides of the first comparison. It is saved under the model's cache file name before
 * loading is measured.
 */
#include <json/reader.h>

#include "Figure.h"
#include "Phone.h"
#include "core/tables/DataManager.h"
#include "core/tables/UIInfoModel.h"
#include "support/Folders.h"

using namespace Quillmoor;

namespace {

constexpr int kRows = 10'000;

std::string tableText() {
    std::string text = "[";
    for (int id = 0; id < kRows; ++id) {
        text += formatText(R"({"id": %d, "name": "Feature %d", "level": %d, "newid": %d, "pic": "feature%d.png"},)", id,
                           id, id % 100, id + 1, id);
    }
    // Each row ends in a comma, so the closing bracket overwrites the last one. This needs at
    // least one row, or it would overwrite the opening bracket.
    text.back() = ']';
    return text;
}

void measureLoading(const std::string& text) {
    Bench::compareTimes(
        "load a table of 10,000 rows", 1.5,
        [] {
            DataManager::getInstance()->loadCache<UIInfoModel>();
            FramePool::drain();
        },
        [&text] {
            const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder{}.newCharReader()};
            Json::Value rows;
            reader->parse(text.data(), text.data() + text.size(), &rows, nullptr);
        });
}

void measureLookup() {
    std::vector<std::string> ids;
    std::unordered_map<std::string, UIInfoModel*> bare;
    // The map copies its key at once, so later growth of the vector does not disturb it.
    for (int id = 0; id < kRows; ++id) bare.emplace(ids.emplace_back(std::to_string(id)), findRow<UIInfoModel>(id));

    Bench::compareTimes(
        "look up 10,000 rows by id", 1.5,
        [&] {
            for (const auto& id : ids) Bench::DoNotOptimize(DataManager::getInstance()->getById<UIInfoModel>(id));
        },
        [&] {
            for (const auto& id : ids) Bench::DoNotOptimize(bare.find(id)->second);
        });
}

}  // namespace

int main() {
    const Bench::Phone phone;
    const std::string text = tableText();
    DataManager::getInstance()->saveConfigToFile(UIInfoModel::getModelCacheFileName(), text);
    measureLoading(text);
    measureLookup();
    return Bench::exitCode();
}
