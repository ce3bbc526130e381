/*
 * Reads the timetable of a battle effect from JSON and writes it back. `createWithName` finds and
 * parses the file, then `initWithJson` fills the group and creates a child record for each layer
 * and sound. `toJson` uses the same keys, so a group that was written can be read again.
 */
#include "screens/battle/effects/EffectGroupModel.h"

#include "core/tables/Resources.h"
#include "engine/io/Files.h"

namespace Quillmoor {

bool EffectSoundModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView cue{value};
    startTime_ = cue["start"].integer();
    // The path is derived from the id when reading, so `toJson` leaves it out. An id "hit" looks
    // for "hit.mp3".
    fullPath_ = findResource(ResourceKind::Sound, id() + ".mp3");
    return true;
}

void EffectSoundModel::toJson(Json::Value& value) const {
    value["id"] = id();
    value["start"] = startTime_;
}

bool EffectGroupModel::initWithJson(const Json::Value& value) {
    BasicModel::initWithJson(value);
    const JsonView group{value};
    attackTime_ = group["attacker"]["start"].integer();
    defendTime_ = group["defender"]["start"].integer();
    rockStart_ = group["rock"]["start"].integer();
    rockDuration_ = group["rock"]["duration"].integer();
    hpTime_ = group["hpTime"].integers();
    maskImage_ = group["mask"]["image"].text();
    maskStart_ = group["mask"]["start"].integer();
    maskDuration_ = group["mask"]["duration"].integer();
    for (const JsonView layer : group["effects"]) effects_.emplace_back(EffectModel::createWithJson(layer));
    for (const JsonView cue : group["sounds"]) sounds_.emplace_back(EffectSoundModel::createWithJson(cue));
    return true;
}

EffectGroupModel* EffectGroupModel::createWithName(const std::string& name) {
    return makeIf<EffectGroupModel>([&name](EffectGroupModel& group) { return group.initWithName(name); });
}

bool EffectGroupModel::initWithName(const std::string& name) {
    if (name.empty()) return false;
    const auto text = Files::read(findResource(ResourceKind::EffectGroup, name + ".json"));
    // An unreadable file stops here and makes the creation fail. Text that does not parse is
    // replaced by a null value, which still goes through `initWithJson` and succeeds.
    return text && initWithJson(parseJson(*text).value_or(Json::Value{}));
}

void EffectGroupModel::toJson(Json::Value& value) const {
    // The three keys are made arrays before anything is added, so an empty group writes empty
    // lists rather than leaving the keys out.
    value["effects"] = value["sounds"] = value["hpTime"] = Json::arrayValue;
    // `append` returns a reference to the new element, which the layer fills in place.
    for (const EffectModel* layer : effects_) layer->toJson(value["effects"].append({}));
    for (const EffectSoundModel* cue : sounds_) cue->toJson(value["sounds"].append({}));
    for (const int time : hpTime_) value["hpTime"].append(time);
    value["attacker"]["start"] = attackTime_;
    value["defender"]["start"] = defendTime_;
    value["rock"]["start"] = rockStart_;
    value["rock"]["duration"] = rockDuration_;
    value["mask"]["image"] = maskImage_;
    value["mask"]["start"] = maskStart_;
    value["mask"]["duration"] = maskDuration_;
}

}  // namespace Quillmoor
