#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

namespace Tavin {

struct ArmatureData;

/// The armatures of the files that have been added, by name.
class ArmatureCache : public Singleton<ArmatureCache> {
public:
    /// Reads the file unless it is there already. False, with a log line, when it is missing or damaged.
    bool addFile(const std::string& path);
    /// Armatures that were made from the file play on.
    void removeFile(const std::string& path);
    bool hasFile(const std::string& path) const;

    /// Null when no file has it; of several, the one added last.
    std::shared_ptr<const ArmatureData> find(const std::string& name) const;

private:
    struct Entry {
        std::string file;
        std::shared_ptr<const ArmatureData> armature;
    };

    std::vector<Entry> entries_;
};

}  // namespace Tavin
