/*
 * Reads a particle file into a style and fills what the file leaves out. Only the picture is
 * required; everything else has a fallback, and some fallbacks come from values read just before,
 * so the order of reading matters.
 */
#include "engine/animation/ParticleStyle.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/base/JsonView.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace Tavin {
namespace {

float numberOf(JsonView json) {
    return static_cast<float>(json.real());
}

ParticleStyle::Range rangeOf(JsonView json, ParticleStyle::Range fallback = {}) {
    // An array gives both ends, and a single number is used for both, so 5 becomes {5, 5} and
    // every draw from it yields 5.
    if (json.isArray()) return {numberOf(json[0]), numberOf(json[1])};
    return json.exists() ? ParticleStyle::Range{numberOf(json), numberOf(json)} : fallback;
}

Color colorOf(JsonView json, Color fallback = Colors::White) {
    const auto channel = [json](int index, int usual) {
        // Clamped before it is narrowed to a byte: 300 becomes 255, where the bare cast would wrap
        // to 44.
        return static_cast<std::uint8_t>(std::clamp(json[index].integer(usual), 0, 255));
    };
    return {channel(0, fallback.r), channel(1, fallback.g), channel(2, fallback.b), channel(3, fallback.a)};
}

}  // namespace

std::optional<ParticleStyle> ParticleStyle::read(const std::string& file) {
    const Json::Value value = parseJson(Files::read(file).value_or("")).value_or(Json::nullValue);
    const JsonView json{value};
    if (!json["picture"].isText()) {
        logLine("[Error][ParticleStyle::read] Missing or damaged: %s", file);
        return std::nullopt;
    }

    ParticleStyle style;
    // The picture is named relative to the particle file: "dot.png" in "fx/smoke.json" means
    // "fx/dot.png".
    style.picture = SpriteFrame::create(std::filesystem::path{file}.replace_filename(json["picture"].text()).string());
    if (!style.picture) return std::nullopt;
    style.blend = json["additive"].boolean() ? Blends::Additive : Blends::Normal;
    // Without a duration the system emits until it is stopped.
    style.duration = json["duration"].real(std::numeric_limits<double>::infinity());
    style.rate = std::max(json["rate"].real(), 0.0);
    style.life = rangeOf(json["life"], {1, 1});
    style.x = rangeOf(json["x"]);
    style.y = rangeOf(json["y"]);
    style.direction = rangeOf(json["direction"]);
    style.speed = rangeOf(json["speed"]);
    style.gravity = {numberOf(json["gravity"][0]), numberOf(json["gravity"][1])};
    // The picture's own width is the usual start size, so the picture must be loaded by now.
    const float width = style.picture->size().width;
    style.startSize = rangeOf(json["startSize"], {width, width});
    style.endSize = rangeOf(json["endSize"], style.startSize);
    style.startColor = colorOf(json["startColor"]);
    style.endColor = colorOf(json["endColor"], style.startColor);
    return style;
}

}  // namespace Tavin
