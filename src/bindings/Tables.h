#pragma once

#include "bindings/Areas.h"
#include "core/tables/DataManager.h"

namespace Quillmoor {

/// Stands for the class of static functions through which scripts read the configuration.
struct DataManager_Lua {};

/// Gives scripts the lookup of a table by id: `addTableGetter<RaceModel>(qm, "getRaceModel")`.
template <class T>
void addTableGetter(Module& qm, const char* name) {
    qm.extend<DataManager_Lua>().function(name, [](const std::string& id) -> Object* { return findRow<T>(id); });
}

}  // namespace Quillmoor
