/*
 * Holds all armatures in one flat list whose entries carry the resolved path of their file, so a
 * file counts as added while at least one entry bears that path. Adding appends and removing
 * filters by path. Lookup by name walks from the end, so a later armature hides an earlier one of
 * the same name until its file is removed.
 */
#include "engine/animation/ArmatureCache.h"

#include <algorithm>

#include "engine/animation/ArmatureData.h"
#include "engine/base/JsonView.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tavin {

bool ArmatureCache::addFile(const std::string& path) {
    if (hasFile(path)) return true;
    const Json::Value file = parseJson(Files::read(path).value_or("")).value_or(Json::nullValue);
    for (const JsonView armature : JsonView{file}["armatures"]) {
        entries_.push_back({Files::resolve(path), std::make_shared<ArmatureData>(ArmatureData::read(armature))});
    }
    // A file that parses but lists no armatures leaves no entry, so it fails here like a missing
    // one.
    if (hasFile(path)) return true;
    logLine("[Error][ArmatureCache::addFile] Missing or damaged: %s", path);
    return false;
}

void ArmatureCache::removeFile(const std::string& path) {
    std::erase_if(entries_, [file = Files::resolve(path)](const Entry& entry) { return entry.file == file; });
}

bool ArmatureCache::hasFile(const std::string& path) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [file = Files::resolve(path)](const Entry& entry) { return entry.file == file; });
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(const std::string& name) const {
    const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                    [&](const Entry& entry) { return entry.armature->name == name; });
    return found == entries_.rend() ? nullptr : found->armature;
}

}  // namespace Tavin
