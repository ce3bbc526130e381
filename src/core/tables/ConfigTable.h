#pragma once

#include "core/records/BasicModel.h"

namespace Quillmoor {

class ObjectVector;

/// The rows of one configuration class, read at their first use. It knows the class only through two functions,
/// so that all tables share one copy of the code. Reach it through `DataManager`.
class ConfigTable {
public:
    using Rows = RetainedMap<std::string, BasicModel>;
    using RowFactory = BasicModel* (*)(const Json::Value& row);

    ConfigTable(std::string stem, RowFactory makeRow) : stem_(std::move(stem)), makeRow_(makeRow) {}

    /// While the table loads, its own rows find those that came before them.
    const Rows& rows();
    BasicModel* find(const std::string& id);
    ObjectVector* filter(const std::function<bool(const BasicModel&)>& accept);
    BasicModel* random();

    void load();
    void purge();

private:
    std::string stem_;
    RowFactory makeRow_;
    Rows rows_;
    bool isLoaded_ = false;
};

}  // namespace Quillmoor
