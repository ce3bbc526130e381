/*
 * Loads the flights of "track.json" and looks one up by name, slots and direction. The map is
 * filled in reload alone, so before init each lookup gives null.
 */
#include "screens/battle/effects/EffectTrackManager.h"

#include "core/tables/Resources.h"
#include "engine/io/Files.h"
#include "game/battle/records/JsonArrays.h"

namespace Quillmoor {

bool EffectTrackModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView track{value};
    fromPetId_ = track["from"].integer();
    toPetId_ = track["to"].integer();
    isReverse_ = track["reverse"].boolean();
    for (const JsonView point : track["points"]) points_.emplace_back(point[0].real(), point[1].real());
    return true;
}

// Writes the keys that initWithJson reads, so change both together.
void EffectTrackModel::toJson(Json::Value& value) const {
    value["from"] = fromPetId_;
    value["to"] = toPetId_;
    value["reverse"] = isReverse_;
    value["points"] = Json::arrayValue;
    for (const Vec2 point : points_) value["points"].append(arrayOf(point.x, point.y));
}

// The old flights go first, so a file that is unreadable or does not parse leaves none rather than
// the previous ones.
void EffectTrackManager::reload() {
    tracks_.clear();
    const std::string text = Files::read(findResource(ResourceKind::EffectGroup, "track.json")).value_or("");
    const Json::Value file = parseJson(text).value_or(Json::Value{});
    for (const auto& [name, entry] : JsonView{file}["data"].members()) {
        for (const JsonView track : entry["tracks"])
            tracks_[name].emplace_back(EffectTrackModel::createWithJson(track));
    }
}

// Within a name the first match in file order wins. Asking contains first keeps at from throwing
// on an unknown name.
EffectTrackModel* EffectTrackManager::getTrack(const std::string& name, int from, int to, bool reverse) const {
    if (!tracks_.contains(name)) return nullptr;
    for (EffectTrackModel* track : tracks_.at(name)) {
        if (track->fromPetId() == from && track->toPetId() == to && track->isReverse() == reverse) return track;
    }
    return nullptr;
}

}  // namespace Quillmoor
