#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tavin {

class JsonView;

/// An armature as its file describes it: see docs/formats.md.
struct ArmatureData {
    struct Pose {
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;
        float opacity = 255;
    };

    struct Key {
        double time = 0;
        /// Empty shows nothing.
        std::string picture;
        Pose pose;
    };

    struct Part {
        bool isAdditive = false;
        /// In order of time.
        std::vector<Key> keys;

        /// The last key that has been reached; null before the first.
        const Key* keyAt(double time) const;
        /// On the way from `key`, which is `keyAt(time)`, to the next.
        Pose poseAt(const Key& key, double time) const;
    };

    struct Movement {
        std::string name;
        double duration = 0;
        bool loops = false;
        /// From back to front.
        std::vector<Part> parts;
    };

    static ArmatureData read(const JsonView& armature);
    const Movement* find(const std::string& movement) const;

    std::string name;
    std::vector<Movement> movements;
};

}  // namespace Tavin
