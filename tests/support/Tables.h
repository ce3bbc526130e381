#pragma once

#include "core/tables/DataManager.h"

/// Gives a test its own configuration, as a download would. Records looked up before are dropped.
namespace Testing {

/// Writes the downloaded file of a table: the rows that it has now, then `rows`, which win.
void appendRows(const std::string& stem, std::string_view rows);

/// The table has these rows and no others: `setRows<FontModel>(R"([{"id": 1}])")`.
template <class T>
void setRows(const std::string& rows) {
    Quillmoor::DataManager::getInstance()->saveConfigToFile(T::getModelCacheFileName(), rows);
    Quillmoor::DataManager::getInstance()->purgeCache<T>();
}

/// Adds a row, or an array of rows, to the sample table, in the place of any with the same id.
template <class T>
void addRows(std::string_view rows) {
    appendRows(T::getModelCacheFileName(), rows);
    Quillmoor::DataManager::getInstance()->purgeCache<T>();
}

/// `setSetting(10067, "[3]")`.
void setSetting(int id, std::string_view params);
void setFeatureLevel(int id, int level);

}  // namespace Testing
