#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace Tavin {

/// A figure of key-framed sprites that plays named movements. It has no size: its parts lie around its position.
class Armature : public Creatable<Armature, Node> {
public:
    enum class Looping { AsAuthored, Once, Forever };
    using CompletionHandler = std::function<void(const std::string& movement)>;

    /// The armature's file must be in the `ArmatureCache` and its pictures in the sprite-frame cache.
    bool init(const std::string& name);

    /// Starts the movement from its beginning. One that the armature lacks is logged and changes nothing.
    void play(const std::string& movement, Looping looping = Looping::AsAuthored);
    /// Holds the pose, without a completion.
    void stop();
    bool isPlaying() const;
    /// The movement played last; empty before the first.
    const std::string& movement() const;

    /// Called when a movement that does not loop has reached its end. It may play another or remove the armature.
    void setCompletionHandler(CompletionHandler handler);
};

}  // namespace Tavin
