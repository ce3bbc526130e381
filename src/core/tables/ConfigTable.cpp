#include "core/tables/ConfigTable.h"

#include "core/containers/ObjectVector.h"
#include "core/tables/DataManager.h"
#include "core/utils/Random.h"

namespace Quillmoor {

const ConfigTable::Rows& ConfigTable::rows() {
    if (!isLoaded_) load();
    return rows_;
}

BasicModel* ConfigTable::find(const std::string& id) {
    const auto row = rows().find(id);
    return row != rows_.end() ? row->second.get() : nullptr;
}

ObjectVector* ConfigTable::filter(const std::function<bool(const BasicModel&)>& accept) {
    ObjectVector* accepted = ObjectVector::create();
    for (const auto& [id, row] : rows()) {
        if (accept(*row)) accepted->push(row);
    }
    return accepted;
}

BasicModel* ConfigTable::random() {
    if (rows().empty()) return nullptr;
    return std::next(rows_.begin(), Utils::Random::randomInt(static_cast<int>(rows_.size())))->second;
}

void ConfigTable::load() {
    purge();
    isLoaded_ = true;
    const auto content = DataManager::getInstance()->readConfigRows(stem_);
    if (!content) return;

    rows_.reserve(content->size());
    for (const Json::Value& value : *content) {
        if (BasicModel* row = makeRow_(value)) rows_.insert_or_assign(row->id(), row);
    }
}

void ConfigTable::purge() {
    isLoaded_ = false;
    Rows{}.swap(rows_);
}

}  // namespace Quillmoor
