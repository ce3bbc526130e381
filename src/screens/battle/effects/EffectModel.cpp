/*
 * Turns one layer of an effect between JSON and typed fields. Reading supplies defaults for absent
 * keys and settles dependent values, such as the repeat count of a flying layer, so users of the
 * model need not repeat those rules. The same object may be read again, and `shouldReload_` then
 * tells whether its pictures changed.
 */
#include "screens/battle/effects/EffectModel.h"

namespace Quillmoor {
namespace {

Vec2 pointOf(JsonView point, double fallback) {
    return point.exists() ? Vec2{point["x"].real(), point["y"].real()} : Vec2{fallback, fallback};
}

Json::Value jsonOf(Vec2 point) {
    Json::Value value;
    value["x"] = point.x;
    value["y"] = point.y;
    return value;
}

}  // namespace

bool EffectModel::initWithJson(const Json::Value& value) {
    // The old id is copied first, because the base class overwrites it. A first reading, with no
    // id yet, also counts as a change.
    const std::string oldId = id();
    BasicModel::initWithJson(value);
    shouldReload_ = oldId.empty() || oldId != id();
    const JsonView layer{value};
    target_ = EffectTarget{layer["target"].integer()};
    offset_ = pointOf(layer["offset"], 0);
    anchor_ = pointOf(layer["anchor"], 0.5);
    // "z" counts only beside an "offset"; without one the layer gets 1 and lies in front of the
    // pets. `toJson` writes both keys, so the value survives a round trip.
    zOrder_ = layer.has("offset") ? layer["z"].integer() : 1;
    // The number is limited to the known points, so one beyond the last becomes `Side`.
    petSkeleton_ = PetSkeleton{std::clamp(layer["petAnchor"].integer(), 0, static_cast<int>(PetSkeleton::Side))};
    direction_ = EffectDirection{layer["direction"].integer()};
    startTime_ = layer["start"].integer();
    movement_ = EffectMovement{layer["move"].integer()};
    track_ = layer["track"].text();
    isPet_ = layer["isPet"].boolean();
    // The comparison relies on the enum's order: `Straight` and `AlongTrack` are the highest. A
    // flying layer with "repeat" 3 is stored with 0, for ever, so its pictures do not run out
    // during the flight.
    repeat_ = movement_ >= EffectMovement::Straight ? 0 : layer["repeat"].integer(1);
    buffTime_ = layer["buffTime"].integer();
    autoScale_ = layer["autoScale"].boolean();
    flyTime_ = layer["fly"].integer(10);
    scale_ = layer["scale"].real(1);
    return true;
}

void EffectModel::toJson(Json::Value& value) const {
    value["id"] = id();
    value["name"] = name();
    value["target"] = static_cast<int>(target_);
    value["offset"] = jsonOf(offset_);
    value["z"] = zOrder_;
    value["anchor"] = jsonOf(anchor_);
    value["petAnchor"] = static_cast<int>(petSkeleton_);
    value["start"] = startTime_;
    value["move"] = static_cast<int>(movement_);
    value["track"] = track_;
    value["fly"] = flyTime_;
    value["isPet"] = isPet_;
    value["repeat"] = repeat_;
    value["buffTime"] = buffTime_;
    value["autoScale"] = autoScale_;
    value["direction"] = static_cast<int>(direction_);
    value["scale"] = scale_;
}

}  // namespace Quillmoor
