/*
 * Turns armature JSON into movements, parts and keys, and answers which key and pose a part has at
 * a given time. Reading expands the sparse keys of the file into complete ones, so playback never
 * looks further back than one key. A caller asks `keyAt` first and hands its result, when not
 * null, to `poseAt`.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonView.h"

namespace Tavin {
namespace {

using Key = ArmatureData::Key;
using Movement = ArmatureData::Movement;
using Part = ArmatureData::Part;

/// Changes what the key names, and keeps the rest from the key before.
void readOver(Key& key, JsonView json) {
    const auto take = [json](std::string_view name, float& value) {
        value = static_cast<float>(json[name].real(value));
    };
    // Time never runs backwards, as the binary search in `keyAt` needs sorted keys: times 0, 2, 1
    // are stored as 0, 2, 2.
    key.time = std::max(key.time, json["time"].real());
    key.picture = json["picture"].text(key.picture);
    take("x", key.pose.position.x);
    take("y", key.pose.position.y);
    // `scale` sets both axes before the single ones are read, so a key with scale 2 and scaleY 3
    // ends up with (2, 3).
    take("scale", key.pose.scale.x);
    take("scale", key.pose.scale.y);
    take("scaleX", key.pose.scale.x);
    take("scaleY", key.pose.scale.y);
    take("rotation", key.pose.rotation);
    take("opacity", key.pose.opacity);
}

Part readPart(JsonView json) {
    Part part{json["additive"].boolean()};
    Key key;
    for (const JsonView changes : json["keys"]) {
        readOver(key, changes);
        part.keys.push_back(key);
    }
    return part;
}

Movement readMovement(JsonView json) {
    Movement movement{json["name"].text(), std::max(json["duration"].real(), 0.0), json["loop"].boolean()};
    for (const JsonView part : json["parts"]) movement.parts.push_back(readPart(part));
    return movement;
}

}  // namespace

const Key* ArmatureData::Part::keyAt(double time) const {
    // Finds the first key later than `time` and steps back one; of several keys with the same
    // time, the last one counts.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; });
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

ArmatureData::Pose ArmatureData::Part::poseAt(const Key& key, double time) const {
    // The key is recognised by its address, so it must be the element of `keys` and not a copy.
    // The last key holds its pose.
    if (&key == &keys.back()) return key.pose;
    const Key& next = *std::next(&key);
    // The next key is later than `time`, so the divisor is above zero and progress stays below 1:
    // keys at 1 and 3 give 0.25 at time 1.5.
    const auto progress = static_cast<float>((time - key.time) / (next.time - key.time));
    const auto blend = [&](auto Pose::* field) {
        return key.pose.*field + (next.pose.*field - key.pose.*field) * progress;
    };
    return {blend(&Pose::position), blend(&Pose::scale), blend(&Pose::rotation), blend(&Pose::opacity)};
}

ArmatureData ArmatureData::read(const JsonView& armature) {
    ArmatureData data{armature["name"].text()};
    for (const JsonView movement : armature["movements"]) data.movements.push_back(readMovement(movement));
    return data;
}

const Movement* ArmatureData::find(const std::string& movement) const {
    const auto found =
        std::find_if(movements.begin(), movements.end(), [&](const Movement& each) { return each.name == movement; });
    return found == movements.end() ? nullptr : &*found;
}

}  // namespace Tavin
